/*
 * Runs an Xvfb server for as long as the object lives, points `DISPLAY` at it and reads its screen
 * from a file.
 */
#include "support/engine/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <unordered_set>

namespace {

constexpr std::size_t kPixelCount = std::size_t{1280} * 720;

std::FILE* StartServer(const std::string& frameFolder) {
    // The shell prints its process id and `exec` keeps that id for the server, so `kill` reaches
    // Xvfb itself. The display number follows on the same pipe.
    const std::string command =
        "echo $$; exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -fbdir '" + frameFolder + "' 2>/dev/null";
    return popen(command.c_str(), "r");
}

}  // namespace

VirtualDisplay::VirtualDisplay() : output(StartServer(frameFolder.Path())) {
    int number = 0;
    if (std::fscanf(output, "%d %d", &server, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
    // Comes before `pclose`, which waits for the process to exit.
    kill(server, SIGTERM);
    pclose(output);
    unsetenv("DISPLAY");
}

std::size_t VirtualDisplay::CountColors() const {
    // The server keeps its screen in this file, after a header.
    std::vector<std::uint32_t> pixels(kPixelCount);
    constexpr auto kBytes = static_cast<std::streamsize>(kPixelCount * sizeof(std::uint32_t));
    std::ifstream file(frameFolder.Path() + "/Xvfb_screen0", std::ios::binary);
    // Counted from the end, so the header's length does not matter.
    file.seekg(-kBytes, std::ios::end).read(reinterpret_cast<char*>(pixels.data()), kBytes);
    return std::unordered_set(pixels.begin(), pixels.end()).size();
}
