#include "engine/platform/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

#include "engine/net/Http.h"
#include "engine/scene/Application.h"

namespace Engine::Browser {
namespace {

struct Replacement {
    std::function<void(const std::string&)> opener;
};

/// The address is one argument, and no shell reads it.
bool StartBrowser(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser may outlive the game, and must not keep its sockets or its database open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Log::Error("Cannot start {}: {}", program, std::strerror(error));
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool Open(const std::string& url) {
    if (!Http::IsWebAddress(url)) {
        Log::Error("Only http and https addresses are opened in the browser");
        return false;
    }
    if (const auto& opener = Shared<Replacement>().opener) {
        opener(url);
        return true;
    }
    return !Application::Current().Settings().usesDevices || StartBrowser(url);
}

void SetOpener(std::function<void(const std::string& url)> opener) {
    Shared<Replacement>().opener = std::move(opener);
}

}  // namespace Engine::Browser
