// The `dawnway` program itself, with its own server, played through a desktop's keyboard and mouse.
//
// From outside there is no telling what is on the screen, or how fast the machine is. So each step is repeated, more
// patiently each time, until the server's database shows that it has worked.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/Screen.h"
#include "support/engine/UIDriver.h"
#include "support/engine/VirtualDisplay.h"
#include "support/game/BattleHarness.h"

using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// Small, since the display draws in software.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

class RunningGame {
public:
    RunningGame() {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dawnway";
        std::string command = fmt::format("ALSOFT_DRIVERS=null exec '{}' --data-dir '{}/data' >'{}' 2>&1",
                                          program.string(), folder.Path(), logPath);
        std::string shell = "sh";
        std::string flag = "-c";
        char* arguments[] = {shell.data(), flag.data(), command.data(), nullptr};
        if (posix_spawnp(&process, "sh", nullptr, nullptr, arguments, environ) != 0) {
            throw std::runtime_error("The game did not start");
        }
    }
    RunningGame(const RunningGame&) = delete;
    ~RunningGame() { End(SIGKILL); }

    /// Gives the exit status, as `waitpid` does.
    int End(int signal) {
        if (IsRunning()) kill(process, signal);
        if (process != 0) waitpid(std::exchange(process, 0), &status, 0);
        return status;
    }

    std::string Output() const { return (std::ostringstream() << std::ifstream(logPath).rdbuf()).str(); }

    /// Throws when the game has ended, or has had far too long.
    void Send(const std::string& input, Clock::duration thenWait) {
        if (!IsRunning()) throw std::runtime_error("The game ended by itself:\n" + Output());
        if (Clock::now() > deadline) throw std::runtime_error("The game is stuck at \"" + input + "\":\n" + Output());
        EXPECT_EQ(std::system(("timeout 120 xdotool " + input).c_str()), 0) << input;
        std::this_thread::sleep_for(thenWait);
    }

    /// False, too, while the database is not there yet or is busy.
    bool HasBattle(const std::string& condition) const {
        sqlite3* database = nullptr;
        bool found = false;
        sqlite3_open_v2((folder.Path() + "/data/server/dawnway.sqlite").c_str(), &database, SQLITE_OPEN_READONLY,
                        nullptr);
        const auto onRow = [](void* flag, int, char**, char**) { return int{*static_cast<bool*>(flag) = true}; };
        sqlite3_exec(database, ("SELECT 1 FROM battles WHERE " + condition).c_str(), onRow, &found, nullptr);
        sqlite3_close(database);
        return found;
    }

private:
    bool IsRunning() {
        if (process != 0 && waitpid(process, &status, WNOHANG) == process) process = 0;
        return process != 0;
    }

    TemporaryFolder folder;
    std::string logPath = folder.Path() + "/output";
    Clock::time_point deadline = Clock::now() + 8min;
    pid_t process = 0;
    int status = 0;
};

/// Asks a game without a window where the button is.
std::string ClickOnQuit() {
    BattleHarness game({.quiet = true});
    Engine::Screen::SetSize(kWidth, kHeight);
    UIDriver(game).Key(Engine::EKey::Escape);
    game.Advance(2);
    const Engine::Vector2 center = UIDriver::CenterOf("Quit battle");
    return fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", center.x, kHeight - center.y);
}

TEST(RealWindow, ANewPlayerFightsABattleAndClosesTheGame) {
    const std::string inWindow = "search --sync --onlyvisible --name Dawnway ";
    const std::string clickOnQuit = inWindow + ClickOnQuit();
    const VirtualDisplay display;
    RunningGame game;
    game.Send(inWindow + fmt::format("windowsize {} {} mousemove --window %1 5 5", kWidth, kHeight), 0s);

    for (auto patience = 500ms; !game.HasBattle("status = 'completed' AND seconds >= 2"); patience *= 2) {
        // Enter takes the main way on from every screen, and from a battle's result.
        while (!game.HasBattle("status = 'active'")) game.Send("key Return", 300ms);
        game.Send("keydown d", 12 * patience);
        game.Send("keyup d", 0s);
        for (auto pause = patience; !game.HasBattle("status != 'active' AND id = (SELECT max(id) FROM battles)");
             pause += 250ms) {
            // Enter first, in case cards are on offer.
            for (const std::string& input : {std::string("key Return"), std::string("key Escape")})
                game.Send(input, pause);
            game.Send(clickOnQuit, pause);
        }
    }

    EXPECT_GT(display.CountColors(), 1000u);
    EXPECT_EQ(game.End(SIGTERM), 0);
    EXPECT_THAT(game.Output(), Not(AnyOf(HasSubstr("Error:"), HasSubstr("Exception:"))));
}

}  // namespace
