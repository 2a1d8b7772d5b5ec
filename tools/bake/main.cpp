// dawnway-bake: turns the recipes under assets/ into ordinary model, image and sound files.
#include <iostream>

#include "bake/Bakers.h"
#include "bake/core/Files.h"

int main(int argc, char** argv) try {
    if (argc != 3 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: dawnway-bake ASSETS_DIR OUT_DIR\n";
        return 2;
    }
    // The program is its own version, so that a change to a baker bakes everything again.
    const std::string version = Bake::Fingerprint(Bake::ReadFile("/proc/self/exe").value_or(""));
    const auto report = Bake::BakeAll(std::filesystem::path(argv[1]) / "recipes", argv[2], Bake::AllBakers(), version);

    for (const std::string& error : report.errors) std::cerr << "error: " << error << '\n';
    if (report.baked + report.removed > 0) {
        std::cout << report.baked << " baked, " << report.unchanged << " unchanged, " << report.removed << " removed\n";
    }
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
