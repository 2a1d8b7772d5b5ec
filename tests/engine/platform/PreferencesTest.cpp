/*
 * Checks that saved preferences outlive restarts, damaged files, failed writes and a killed
 * process. A test sets values, saves them or quits, harms the file on disk and calls Restart to
 * have it loaded again. Next to preferences.json lie a ".good" copy, from which a broken file is
 * mended, and ".damaged" files that keep what was replaced. TakeRecovery tells once what happened
 * at loading. The last test goes below this, to the file replacement itself.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/platform/Files.h"
#include "support/engine/EngineHarness.h"

using namespace Engine;
namespace fs = std::filesystem;

TEST(Preferences, SurviveAQuitWithTheirTypesInAPrivateFile) {
    EngineHarness harness;
    Preferences::SetString("name", "Żaneta\n");
    Preferences::SetInt("mode", 2);
    Preferences::SetFloat("volume", 1);
    // Save is not called, so quitting has to write the values.
    harness.App().DeliverQuit();
    harness.Restart();
    EXPECT_EQ(Preferences::GetString("name"), "Żaneta\n");
    EXPECT_EQ(Preferences::GetInt("mode"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // The volume was stored as 1, a whole number, yet must come back as a float: asked for as an
    // int, it yields the fallback.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(fs::status(harness.DataFolder()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(Files::InDataFolder("preferences.json")).permissions(), fs::perms(0600));
}

TEST(Preferences, ADamagedFileIsSetAsideAndNeverOverwritten) {
    EngineHarness harness;
    const std::string path = Files::InDataFolder("preferences.json");
    // Broken off, holding a value of no supported type, and valid JSON that is no object. The
    // numbered suffixes keep a later file from replacing an earlier one.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"mode":2,"sec)", ".damaged"}, {R"({"mode":2,"a":[]})", ".damaged-2"}, {"null", ".damaged-3"}};
    for (const auto& [text, suffix] : cases) {
        Files::ReplaceAtomically(path, text);
        harness.Restart();
        // A readable "mode" in a damaged file is not picked out of it.
        EXPECT_FALSE(Preferences::HasKey("mode"));
        Preferences::SetInt("other", 1);
        Preferences::Save();
    }
    // Read after all three rounds, so later saves and damages must have left the earlier files
    // alone.
    for (const auto& [text, suffix] : cases) EXPECT_EQ(Files::Read(path + suffix), text);
}

TEST(Preferences, ADamagedOrMissingFileIsMendedFromTheLastGoodCopyAndSaysSo) {
    const std::pair<const char*, std::function<void(const std::string&)>> damages[] = {
        {"cut short", [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
        {"binary", [](const std::string& path) { Files::ReplaceAtomically(path, std::string("\x00\xff\x1b{", 4)); }},
        {"empty", [](const std::string& path) { fs::resize_file(path, 0); }},
        {"a folder",
         [](const std::string& path) {
             // A folder cannot be created over an existing file.
             fs::remove(path);
             fs::create_directory(path);
         }},
        {"a list", [](const std::string& path) { Files::ReplaceAtomically(path, "[]"); }},
        {"a secret of another type",
         [](const std::string& path) { Files::ReplaceAtomically(path, R"({"secret":7})"); }},
        {"missing", [](const std::string& path) { fs::remove(path); }},
    };
    EngineHarness harness;
    const std::string path = Files::InDataFolder("preferences.json");
    for (const auto& [name, damage] : damages) {
        Preferences::SetString("secret", "abc");
        Preferences::SetInt("mode", 1);
        Preferences::Save();
        harness.Restart();
        // The values are saved, loaded and checked before the damage, so that a good copy is there
        // to mend from.
        Preferences::Require({{"secret", Preferences::EType::Text}});
        damage(path);

        harness.Restart();
        // One damage is valid JSON with a number for the secret, which only this demand for text
        // can expose.
        Preferences::Require({{"secret", Preferences::EType::Text}});
        EXPECT_EQ(Preferences::GetString("secret"), "abc") << name;
        const auto recovery = Preferences::TakeRecovery();
        ASSERT_TRUE(recovery) << name;
        EXPECT_TRUE(recovery->isRestored) << name;
        // Only a missing file leaves nothing to set aside; even the folder put in its place is
        // kept.
        EXPECT_EQ(recovery->setAside.empty(), std::string_view(name) == "missing") << name;
        if (!recovery->setAside.empty()) EXPECT_TRUE(fs::exists(recovery->setAside)) << name;
        EXPECT_FALSE(Preferences::TakeRecovery()) << "said once";

        harness.Restart();
        // This start has to find a sound file by itself: no recovery is reported, so the earlier
        // one was written to disk and not just held in memory.
        EXPECT_EQ(Preferences::GetInt("mode"), 1) << "the copy is back in place: " << name;
        EXPECT_FALSE(Preferences::TakeRecovery()) << name;
    }
}

TEST(Preferences, WithoutAGoodCopyTheyStartEmptyAndSaySo) {
    EngineHarness harness;
    const std::string path = Files::InDataFolder("preferences.json");
    Files::ReplaceAtomically(path, R"({"secret":"ab)");
    // The copy is there but empty, so it is no more use than the file.
    Files::ReplaceAtomically(path + ".good", "");
    harness.Restart();
    const auto recovery = Preferences::TakeRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_FALSE(recovery->isRestored);
    EXPECT_EQ(Files::Read(recovery->setAside), R"({"secret":"ab)");
    EXPECT_FALSE(Preferences::HasKey("secret"));

    // With the copy gone too, nothing hints at earlier values, so there is no loss to report.
    fs::remove(path + ".good");
    harness.Restart();
    EXPECT_FALSE(Preferences::TakeRecovery()) << "a first start";
}

TEST(Preferences, AFullDiskLosesNothingAlreadySaved) {
    EngineHarness harness;
    Preferences::SetInt("kept", 1);
    Preferences::Save();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 16 bytes per file stands in for the full disk. Only the soft limit drops; the
    // hard one stays, so that the process may raise it again.
    const rlimit tiny{.rlim_cur = 16, .rlim_max = usual.rlim_max};
    // Writing past the limit raises this signal, which by default would kill the test. Ignored, it
    // lets the write fail with an error.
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
    // Different lengths and letters, so a cut or mixed file equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    const std::string path = folder.Write("file", versions[0]);
    for (int round = 1; round <= 20; ++round) {
        const pid_t writer = fork();
        if (writer == 0) {
            // The child replaces the file without end and never returns into the test; only the
            // kill stops it.
            for (int turn = 0;; ++turn) Files::ReplaceAtomically(path, versions[turn % 2]);
        }
        // From 0.7 to 14 milliseconds, so the kills fall at different points of a replacement.
        usleep(round * 700);
        kill(writer, SIGKILL);
        // Waits until the writer is truly gone, so the file cannot change while it is read.
        waitpid(writer, nullptr, 0);
        const auto left = Files::Read(path);
        ASSERT_TRUE(left == versions[0] || left == versions[1]);
    }
}
