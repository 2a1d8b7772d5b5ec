// The `dawnway` program where it cannot start: a reason in one line, a failed exit, and the player's files as they
// were.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/platform/InstanceLink.h"
#include "support/TemporaryFolder.h"

using namespace testing;

namespace {

// What one run of the program left behind: `status` is the wait status from `pclose`, not a bare
// exit code, so the tests only compare it with zero.
struct Outcome {
    int status = 0;
    std::string output;
};

/// `environment` is a shell's prefix to the command, such as "env -u DISPLAY".
Outcome RunGame(const std::string& environment, const std::string& dataFolder) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dawnway";
    // The shell merges the error stream into the output because `popen` reads only the latter. A
    // game that does start is stopped after 60 seconds, which also gives a nonzero status, so the
    // tests check the text too.
    const std::string command =
        fmt::format("{} timeout 60 '{}' --data-dir '{}' 2>&1", environment, program.string(), dataFolder);
    std::FILE* pipe = popen(command.c_str(), "r");
    Outcome outcome;
    // A line over 255 characters arrives in pieces, which are joined again here. The loop ends
    // when the output is closed.
    for (char buffer[256]; std::fgets(buffer, sizeof buffer, pipe);) outcome.output += buffer;
    outcome.status = pclose(pipe);
    return outcome;
}

// Maps each path, folders included, to its modification time, so comparing two maps shows entries
// added, removed or rewritten.
std::map<std::string, std::filesystem::file_time_type> Contents(const std::string& folder) {
    std::map<std::string, std::filesystem::file_time_type> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        contents[entry.path()] = entry.last_write_time();
    }
    return contents;
}

TEST(Refusal, WithoutADisplayTheGameSaysSoInOneLine) {
    const TemporaryFolder folder;
    // First no display is named at all, then one that is not expected to exist.
    for (const char* environment : {"env -u DISPLAY -u WAYLAND_DISPLAY", "env -u WAYLAND_DISPLAY DISPLAY=:2999"}) {
        const Outcome outcome = RunGame(environment, folder.Path() + "/data");
        EXPECT_NE(outcome.status, 0) << environment;
        EXPECT_THAT(outcome.output, StartsWith("dawnway: There is no display")) << environment;
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(Refusal, ASecondGameOnTheSameFolderLeavesItsFilesAlone) {
    const TemporaryFolder folder;
    const std::string data = folder.Path() + "/data";
    // Held by this process while the second game runs.
    const auto running = Engine::InstanceLink::Claim(data);
    ASSERT_TRUE(running);
    folder.Write("data/preferences.json", R"({"SFXVolume": 0.5})");
    folder.Write("data/server/dawnway.sqlite", "");
    // Taken after the claim and both writes, so that only the second game's changes could show.
    const auto before = Contents(data);

    const Outcome outcome = RunGame("", data);
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.output, "dawnway: The game is already running on " + data + "\n");
    EXPECT_EQ(Contents(data), before);
}

}  // namespace
