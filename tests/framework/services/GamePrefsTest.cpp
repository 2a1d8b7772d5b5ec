/*
 * Checks that stored preferences keep an index of the names written through them, and that
 * clearing follows this index. The tests look at the raw store underneath to see prefixes, the
 * index and entries that bypass it. Restarts separate what is on disk from what is only in memory.
 */
#include "framework/services/GamePrefs.h"

#include <filesystem>

#include "engine/platform/Preferences.h"
#include "framework/FrameworkTest.h"

using namespace Engine;

namespace {

// The raw entry that holds the index, with one name per line.
constexpr std::string_view kIndex = "lumbrixdawnway.__keys";

struct Prefs : FrameworkTest {};

TEST_F(Prefs, TheIndexListsEachWrittenNameOnce) {
    Preferences::SetString(kIndex, "\nOld\n\n");
    GamePrefs::DeleteKey("Unknown");
    GamePrefs::GetInt("OnlyRead");
    // Deleting an unknown name and reading one leave the index untouched, blank lines included.
    // Only the writes below tidy it.
    EXPECT_EQ(Preferences::GetString(kIndex), "\nOld\n\n");

    GamePrefs::SetInt("New", 1);
    GamePrefs::SetInt("New", 2);
    EXPECT_EQ(Preferences::GetInt("lumbrixdawnway.New"), 2);
    EXPECT_EQ(Preferences::GetString(kIndex), "New\nOld");
    GamePrefs::DeleteKey("New");
    EXPECT_EQ(Preferences::GetString(kIndex), "Old");
    EXPECT_EQ(GamePrefs::GetInt("New", -1), -1);
}

TEST_F(Prefs, ClearingInALaterRunRemovesOnlyWhatWasRemembered) {
    GamePrefs::SetString("AuthToken", "secret");
    GamePrefs::SetFloat("SFXVolume", 0.9f);
    // Goes straight to the raw store under a prefixed name, so the index does not know it and
    // clearing leaves it alone.
    Preferences::SetInt(GamePrefs::Key("Analytics.OptOut"), 1);
    GamePrefs::Save();
    using std::filesystem::perms;
    // The file may be read and written by its owner and nobody else.
    EXPECT_EQ(std::filesystem::status(DataFolder() + "/preferences.json").permissions(),
              perms::owner_read | perms::owner_write);

    Restart();
    EXPECT_EQ(GamePrefs::GetString("AuthToken"), "secret");
    GamePrefs::ClearGameData();

    Restart();
    EXPECT_EQ(GamePrefs::GetString("AuthToken", "gone"), "gone");
    EXPECT_EQ(GamePrefs::GetFloat("SFXVolume", 0.5f), 0.5f);
    EXPECT_FALSE(Preferences::HasKey(kIndex));
    EXPECT_EQ(GamePrefs::GetInt("Analytics.OptOut"), 1);
}

}  // namespace
