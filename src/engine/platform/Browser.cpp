#include "engine/platform/Browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/net/Http.h"
#include "engine/scene/Application.h"

namespace Engine::Browser {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kOpener = "xdg-open";
/// How long an opener has to report a failure. The clock is the system's: the opener runs outside the game's time.
constexpr auto kVerdictTime = std::chrono::seconds(10);

/// One opener that has been started and not yet reaped.
struct Child {
    pid_t id = 0;
    Clock::time_point deadline;
    /// Done once the verdict is in; the child may still run after that.
    CompletionSource<bool> opened;
};

/// Each frame looks in on the openers, without waiting for any of them.
struct Openers {
    Openers() {
        Application::Current().AddStep(EPhase::Input, [this] { Poll(); });
    }

    /// The verdicts are given after the list is tidied, since a waiter may open another page at once.
    void Poll() {
        std::vector<std::pair<CompletionSource<bool>, bool>> verdicts;
        std::erase_if(children, [&](const Child& child) {
            const std::optional<bool> succeeded = Outcome(child);
            if (succeeded) {
                verdicts.emplace_back(child.opened, *succeeded);
            } else if (!child.opened.IsDone() && Clock::now() >= child.deadline) {
                verdicts.emplace_back(child.opened, true);
            }
            return succeeded.has_value();
        });
        for (const auto& [opened, succeeded] : verdicts) opened.TrySetResult(succeeded);
    }

    /// Reaps the child if it has ended. One that cannot be asked about has gone unseen, and is believed.
    static std::optional<bool> Outcome(const Child& child) {
        int status = 0;
        const pid_t reaped = waitpid(child.id, &status, WNOHANG);
        if (reaped == 0) return std::nullopt;
        const bool succeeded = reaped < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (!succeeded && !child.opened.IsDone()) Log::Error("{} could not open the page", kOpener);
        return succeeded;
    }

    std::function<bool(const std::string&)> replacement;
    std::vector<Child> children;
};

/// The address is one argument, and no shell reads it. Zero when the opener could not be started.
pid_t StartOpener(std::string url) {
    std::string program = kOpener;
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
        return 0;
    }
    return child;
}

}  // namespace

Task<bool> Open(std::string url) {
    if (!Http::IsWebAddress(url)) {
        Log::Error("Only http and https addresses are opened in the browser");
        co_return false;
    }
    Openers& openers = Shared<Openers>();
    if (openers.replacement) co_return openers.replacement(url);
    if (!Application::Current().Settings().usesDevices) {
        Log::Warning("There is no browser in a run without devices");
        co_return false;
    }
    const pid_t child = StartOpener(std::move(url));
    if (child == 0) co_return false;

    const Child& started = openers.children.emplace_back(Child{.id = child, .deadline = Clock::now() + kVerdictTime});
    const Task<bool> opened = started.opened.GetTask();
    co_return co_await opened;
}

void SetOpener(std::function<bool(const std::string& url)> opener) {
    Shared<Openers>().replacement = std::move(opener);
}

}  // namespace Engine::Browser
