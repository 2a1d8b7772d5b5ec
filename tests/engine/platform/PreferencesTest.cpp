#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/platform/Files.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
namespace fs = std::filesystem;

TEST(Preferences, SurviveAQuitWithTheirTypesInAPrivateFile) {
    EngineHarness harness;
    Preferences::SetString("name", "Żaneta\n");
    Preferences::SetInt("mode", 2);
    Preferences::SetFloat("volume", 1);
    harness.App().DeliverQuit();
    harness.Restart();
    EXPECT_EQ(Preferences::GetString("name"), "Żaneta\n");
    EXPECT_EQ(Preferences::GetInt("mode"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(fs::status(harness.DataFolder()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(Files::InDataFolder("preferences.json")).permissions(), fs::perms(0600));
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
    EngineHarness harness;
    const std::string path = Files::InDataFolder("preferences.json");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"mode":2,"sec)", ".damaged"}, {R"({"mode":2,"a":[]})", ".damaged-2"}, {"null", ".damaged-3"}};
    for (const auto& [text, suffix] : cases) {
        Files::ReplaceAtomically(path, text);
        harness.Restart();
        EXPECT_FALSE(Preferences::HasKey("mode"));
        Preferences::SetInt("other", 1);
        Preferences::Save();
    }
    for (const auto& [text, suffix] : cases) EXPECT_EQ(Files::Read(path + suffix), text);
}

TEST(Preferences, AFullDiskLosesNothingAlreadySaved) {
    EngineHarness harness;
    Preferences::SetInt("kept", 1);
    Preferences::Save();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{.rlim_cur = 16, .rlim_max = usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    Preferences::SetString("large", std::string(1000, 'x'));
    Preferences::Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(harness.Logged("not saved"));
    harness.Restart();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
}

TEST(Files, AKillLeavesTheWholeOldFileOrTheWholeNewOne) {
    const TemporaryFolder folder;
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    const std::string path = folder.Write("file", versions[0]);
    for (int round = 1; round <= 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            for (int turn = 0;; ++turn) Files::ReplaceAtomically(path, versions[turn % 2]);
        }
        usleep(round * 700);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto left = Files::Read(path);
        ASSERT_TRUE(left == versions[0] || left == versions[1]);
    }
}
