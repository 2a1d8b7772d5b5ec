// A won battle and a clean exit, and then the game started again on saves that were damaged or lost in between, and a
// battle that ends on a full disk.
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "battle/mode/GameModeController.h"
#include "engine/core/Text.h"
#include "home/HomeServices.h"
#include "support/TemporaryFolder.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"
#include "support/game/HomeWalk.h"

using namespace testing;
using HomeServices::GameData;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPreferences = "preferences.json";
constexpr const char* kDatabase = "server/dawnway.sqlite";
constexpr const char* kDatabaseCopy = "server/dawnway.previous.sqlite";
constexpr const char* kNotice = "Saved Progress";

/// What the server has recorded, or -1 when its database cannot be read.
int Recorded(const fs::path& folder, const std::string& sql) {
    // The result starts at -1 and only the row callback overwrites it, so a failed query or one
    // without rows leaves -1, while a row holding SQL NULL gives 0.
    sqlite3* database = nullptr;
    int found = -1;
    // Read-only and without the create flag, so looking at a missing database does not make one.
    sqlite3_open_v2((folder / kDatabase).c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const auto onRow = [](void* into, int, char** values, char**) {
        *static_cast<int*>(into) = values[0] ? std::atoi(values[0]) : 0;
        return 0;
    };
    // The callback runs once per row and the last row wins, so the queries passed in should yield
    // a single row.
    sqlite3_exec(database, sql.c_str(), onRow, &found, nullptr);
    sqlite3_close(database);
    return found;
}

std::string Shown() {
    return Engine::Text::Join(UIDriver::Texts(), " | ");
}

// Keeps the first half, rounded down: a file of 10001 bytes becomes 5000. A second call on the
// same path would leave a quarter.
void CutShort(const fs::path& path) {
    fs::resize_file(path, fs::file_size(path) / 2);
}

void Overwrite(const fs::path& path, std::size_t offset, std::size_t length) {
    // Opened for reading as well as writing, because a stream opened for writing alone would empty
    // the file first. Only the bytes from offset to offset + length - 1 change.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file << std::string(length, '\xab');
}

/// As after the session expired: only the secret would bring the guest back.
void SecretOfAnotherType(const fs::path& path) {
    auto stored = nlohmann::json::parse(std::ifstream(path));
    // The file stays valid JSON, so the damage is in the type of one value and not in the syntax.
    stored["lumbrixdawnway.Account.GuestSecret"] = 7;
    stored.erase("lumbrixdawnway.AuthToken");
    std::ofstream(path) << stored.dump();
}

// One way to spoil a finished save. The file is relative to the data folder, and apply is a plain
// function pointer, so a lambda given here cannot capture anything.
struct Damage {
    const char* name;
    const char* file;
    void (*apply)(const fs::path& path);
    /// Part of what the player is told.
    const char* said;
};

// Each entry is applied alone to a fresh copy. Overwriting 100 bytes from 0 covers the whole
// SQLite header, while 4096 bytes from 8192 spoil bytes 8192 to 12287 and leave the header
// readable.
const Damage kDamages[] = {
    {"preferences cut short", kPreferences, CutShort, "settings and sign-in could not be read"},
    {"preferences replaced by a folder", kPreferences,
     [](const fs::path& path) {
         // The file has to go first, since a directory cannot be created at a path that a file
         // holds.
         fs::remove(path);
         fs::create_directory(path);
     },
     "moved to"},
    {"a guest secret of another type", kPreferences, SecretOfAnotherType, "brought back from their last good copy"},
    {"database cut short", kDatabase, CutShort, "brought back from the copy"},
    {"database header damaged", kDatabase, [](const fs::path& path) { Overwrite(path, 0, 100); }, "moved to"},
    {"one database page damaged", kDatabase, [](const fs::path& path) { Overwrite(path, 8192, 4096); },
     "could not be read"},
    {"database empty", kDatabase, [](const fs::path& path) { fs::resize_file(path, 0); }, "was empty"},
    {"database missing", kDatabase, [](const fs::path& path) { fs::remove(path); }, "was missing"},
};

struct Saves : Test {
    /// Into a battle on the first stage, played for a while and then won, and back home.
    void PlayAndWin() {
        walk->ToWorldMap();
        ui->WaitAndTap("Deploy");
        BattleHarness::WaitForBattle(*game);
        Autoplayer(*game).Play(10);
        const auto mode = BattleHarness::Battle().GameModeController();
        // The boss's death is reported by its id instead of being fought for, and the clock is
        // then set one short of the mission's limit, so a limit of 300 gives 299. This returns
        // before the result is shown, and callers wait for what follows.
        mode->OnKillEnemy(mode->MapData()->Boss()->ID());
        BattleHarness::Battle().DebugSetTotalPlayTime(static_cast<float>(mode->MissionTimeLimit()) - 1);
    }

    // The driver and the walk are built on the harness, so it comes first. If its constructor
    // throws, game stays empty and the other two are not built.
    void Start(const std::string& folder) {
        game.emplace(GameOptions{.engine = {.dataFolder = folder}});
        ui.emplace(*game);
        walk.emplace(*game);
    }

    // Quit is delivered while everything still exists; then the two helpers go before the harness
    // they were built on. Start can be called again afterwards.
    void QuitCleanly() {
        game->App().DeliverQuit();
        ui.reset();
        walk.reset();
        game.reset();
    }

    /// Each case starts from a copy of what this leaves.
    void PlayFirstDay() {
        Start(played.Path());
        walk->ToHome();
        PlayAndWin();
        ui->WaitAndTap("Home");
        walk->ToHome();
        // Noted before the quit, as the values that each mended start is compared with. A balance
        // above zero also tells this player from a new one, who has none.
        player = GameData().UserData->userId;
        core = GameData().CoreBalance();
        EXPECT_GT(core, 0) << "the battle paid";
        QuitCleanly();
    }

    std::string CopyOfPlayed() {
        auto copy = std::make_unique<TemporaryFolder>();
        fs::copy(played.Path(), copy->Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The fixture keeps the folder object, so the copy outlasts this call and can be started
        // on more than once. After the move the local pointer is empty, hence back() in the
        // return.
        copies.push_back(std::move(copy));
        return copies.back()->Path();
    }

    // Members are destroyed in reverse, so if a test stops early the walk, driver and harness
    // still go before the folders they run on.
    TemporaryFolder played;
    std::vector<std::unique_ptr<TemporaryFolder>> copies;
    std::optional<GameHarness> game;
    std::optional<UIDriver> ui;
    std::optional<HomeWalk> walk;
    int player = 0;
    int core = 0;
};

TEST_F(Saves, DamageIsMendedFromTheLastGoodCopyAndTheSamePlayerComesBackWithTheirCore) {
    PlayFirstDay();
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        const std::string folder = CopyOfPlayed();
        damage.apply(fs::path(folder) / damage.file);

        Start(folder);
        ui->Wait(kNotice);
        EXPECT_THAT(Shown(), HasSubstr(damage.said));
        ui->Tap("OK");
        walk->ToHome();
        EXPECT_EQ(GameData().UserData->userId, player);
        EXPECT_EQ(GameData().CoreBalance(), core);
        QuitCleanly();

        // The same folder again and not a new copy: a silent start shows that the repair was
        // written to disk.
        Start(folder);
        walk->ToHome();
        EXPECT_FALSE(UIDriver::Find(kNotice)) << "once mended, nothing more is said";
        QuitCleanly();
    }
}

TEST_F(Saves, WithTheCopyDamagedTooThePlayerIsToldAndNoPlayerIsMadeUnasked) {
    PlayFirstDay();

    const fs::path preferences = fs::path(CopyOfPlayed()) / kPreferences;
    CutShort(preferences);
    // The last good copy is spoiled as well, which leaves nothing to restore the sign-in from.
    CutShort(preferences.string() + ".good");
    Start(preferences.parent_path());
    ui->Wait(kNotice);
    EXPECT_THAT(Shown(), AllOf(HasSubstr("could not be read"), HasSubstr(preferences.string() + ".damaged")));
    EXPECT_FALSE(UIDriver::CanTap("Play as guest")) << "the notice comes first";
    ui->Tap("OK");
    ui->Wait("Play as guest");
    // The one player is the one from the first day, so the failed sign-in has not added a second.
    EXPECT_EQ(Recorded(preferences.parent_path(), "SELECT count(*) FROM players"), 1);
    QuitCleanly();

    const fs::path database = fs::path(CopyOfPlayed()) / kDatabase;
    CutShort(database);
    // The database lies one folder down, so two parent steps lead back to the data folder; the
    // copy's own path already begins with that subfolder.
    CutShort(database.parent_path().parent_path() / kDatabaseCopy);
    EXPECT_THAT([&] { Start(database.parent_path().parent_path()); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(database.string()), HasSubstr("its copy"))));
    // The played folder is never damaged, so half its size is what CutShort left: 40960 bytes
    // there would mean 20480 here. Any other size would show that the failed start wrote to the
    // file.
    EXPECT_EQ(fs::file_size(database), fs::file_size(played.Path() + "/" + kDatabase) / 2) << "left as it was";
}

/// The data folder on a small file system of its own, which the test fills.
TEST_F(Saves, ABattleThatEndsOnAFullDiskIsPaidOnceThereIsRoomAgain) {
    if (mount("tmpfs", played.Path().c_str(), "tmpfs", 0, "size=16m,mode=0700") != 0) {
        GTEST_SKIP() << "A small file system cannot be mounted here: " << std::strerror(errno);
    }
    // Unmounts however the test ends. This local goes before the fixture's members, so after an
    // early stop the harness may still have files open there; a detaching unmount copes with that.
    struct Unmount {
        std::string path;
        ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
    } unmount{played.Path()};
    const fs::path filler = played.Path() + "/filler";

    Start(played.Path());
    walk->ToHome();
    const int coreBefore = GameData().CoreBalance();
    PlayAndWin();
    {
        // Flushing after each block makes a full disk show at once as a failed stream, which ends
        // the loop. With 16 MiB in all, that takes at most 4096 blocks of 4096 bytes. The battle
        // is still to end at this point.
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(4096, 'x');
        while (fill << block << std::flush) {
        }
    }
    ui->Wait("Disk Full");
    EXPECT_THAT(Shown(), HasSubstr("no room left on the disk"));
    EXPECT_EQ(Recorded(played.Path(), "SELECT count(*) FROM battles WHERE status = 'active'"), 1);

    // Room is made before OK is tapped, so the result can be stored when the game goes on.
    fs::remove(filler);
    ui->Tap("OK");
    ui->Wait("BattleResultDialog");
    ui->WaitAndTap("Home");
    walk->ToHome();
    // The amount is read from the server's own record and compared with the balance. Starting from
    // 0 with 120 paid, the balance must be 120 both now and after the restart; 240 would mean a
    // second payment.
    const int paid = Recorded(played.Path(), "SELECT core FROM battles WHERE status = 'completed'");
    EXPECT_GT(paid, 0);
    EXPECT_EQ(GameData().CoreBalance(), coreBefore + paid);
    QuitCleanly();

    Start(played.Path());
    walk->ToHome();
    EXPECT_EQ(GameData().CoreBalance(), coreBefore + paid) << "paid exactly once";
    EXPECT_EQ(Recorded(played.Path(), "SELECT count(*) FROM battles"), 1);
    QuitCleanly();
}

}  // namespace
