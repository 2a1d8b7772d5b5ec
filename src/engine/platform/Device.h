/// What the game reports about the machine it runs on. The product's name and version are application settings.
#pragma once

#include <string>

namespace Engine::Device {

/// "Linux".
std::string PlatformName();
/// "Linux 6.1.0 x86_64".
std::string OperatingSystem();
/// The maker's name for the machine, or "PC".
std::string Model();

}  // namespace Engine::Device
