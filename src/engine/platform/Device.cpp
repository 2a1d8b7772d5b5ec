/*
 * Asks the system afresh on each call, and answers with a fixed name where the system tells
 * nothing.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <fstream>

#include <fmt/core.h>

#include "engine/core/Text.h"

namespace Engine::Device {

std::string PlatformName() {
    return "Linux";
}

std::string OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return PlatformName();
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string Model() {
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string name;
    // If the file cannot be opened, the read fails quietly and the name stays empty.
    std::getline(file, name);
    return Text::IsBlank(name) ? "PC" : Text::Trim(name);
}

}  // namespace Engine::Device
