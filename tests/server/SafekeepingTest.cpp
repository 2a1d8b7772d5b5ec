// The database's last good copy, the starts that it mends and the ones that cannot go on, and a disk that runs full.
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <fstream>

#include "ServerTest.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"

namespace Server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// SQLite's default page size, so an Overwrite at a multiple of it hits whole pages of such a
// database; FullDisk::Fill also writes in blocks of it.
constexpr std::size_t kPage = 4096;

// Changes bytes in place. Opening for both reading and writing keeps the rest of the file, where
// writing alone would truncate it.
void Overwrite(const fs::path& path, std::size_t offset, std::size_t length) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file << std::string(length, '\xab');
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& database);
    /// Where the player is told the damaged file went.
    bool isSetAside = true;
};

// Tests below pick entries by index, so a new kind of damage belongs at the end. "missing" leaves
// no file that could be set aside.
const Damage kDamages[] = {
    {"cut short", [](const fs::path& db) { fs::resize_file(db, fs::file_size(db) / 2); }},
    {"damaged header", [](const fs::path& db) { Overwrite(db, 0, 100); }},
    {"a folder in its place",
     [](const fs::path& db) {
         fs::remove(db);
         fs::create_directory(db);
     }},
    {"one damaged page", [](const fs::path& db) { Overwrite(db, 2 * kPage, kPage); }},
    {"empty", [](const fs::path& db) { fs::resize_file(db, 0); }},
    {"missing", [](const fs::path& db) { fs::remove(db); }, /*isSetAside=*/false},
};

class Safekeeping : public ServerTest {
protected:
    // Inside the fixture this name hides the class, which is why the tests spell the type as
    // Server::Database.
    fs::path Database() const { return folder / "server/dawnway.sqlite"; }
    fs::path Copy() const { return folder / "server/dawnway.previous.sqlite"; }

    /// A guest with 30 Core from one battle, and a clean exit.
    void PlayAndExit() {
        const Client guest = Guest();
        guest.Send("PATCH", guest.Start(1), Report(9, 30)).Data();
        server.reset();
    }

    // Gives the message of a failed start, or an empty string when the server came up. After a
    // failure `server` is null, because Restart drops the old server before it builds the new one.
    // Exceptions other than runtime_error pass through to the test.
    std::string StartFailure() {
        try {
            Restart();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(Safekeeping, DamageAtStartIsMendedFromTheCopyAndSaid) {
    for (const Damage& damage : kDamages) {
        fs::remove_all(folder / "server");
        Restart();
        PlayAndExit();
        damage.apply(Database());

        Restart();
        EXPECT_THAT(server->StartNotice(), HasSubstr("brought back")) << damage.name;
        // A new guest has 0 Core, so the 30 proves that the old player came back. The id alone
        // would not: the first guest in an emptied folder gets 1001 in every round.
        EXPECT_EQ(Guest().Core(), 30) << damage.name;
        EXPECT_EQ(Guest().Get("auth/me")["userId"], 1001) << damage.name;
        const bool isSetAside = fs::exists(Database().string() + ".damaged");
        EXPECT_EQ(isSetAside, damage.isSetAside) << damage.name;
        if (isSetAside) EXPECT_THAT(server->StartNotice(), HasSubstr(Database().string() + ".damaged")) << damage.name;

        server.reset();
        // The second start must find nothing to mend, which shows that the first one left a sound
        // database behind and not just a working session.
        Restart();
        EXPECT_EQ(server->StartNotice(), "") << "once mended, it stays whole: " << damage.name;
    }
}

/// A copy taken while the players' database still held the analytics events.
TEST_F(Safekeeping, ACopyFromBeforeTheEventLogIsBroughtBackAndMovesItsEvents) {
    PlayAndExit();
    {
        // Turns the copy into one of schema version 1 with the events still inside. The row names
        // player 1001, who exists from PlayAndExit, as the foreign key asks. The scope closes the
        // connection before the server starts.
        Server::Database copy(Copy().string());
        copy.RunScript(R"(
            CREATE TABLE events (
                event_id TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
                name TEXT NOT NULL, received_at INTEGER NOT NULL, body TEXT NOT NULL);
            INSERT INTO events VALUES ('kept-1', 1001, 'screen_view', 1, '{}');
            PRAGMA user_version = 1;)");
    }
    // With the database gone, the start has to use the altered copy, so bringing back and
    // upgrading happen in one start.
    fs::remove(Database());

    Restart();
    EXPECT_THAT(server->StartNotice(), HasSubstr("brought back"));
    EXPECT_EQ(Guest().Core(), 30);
    server.reset();
    Server::Database db(Database().string());
    // The upgrade has to reach the current version, drop the old table and carry its row over to
    // the separate event file.
    EXPECT_EQ(db.One("PRAGMA user_version").Int("user_version"), kSchemaVersion);
    EXPECT_FALSE(db.First("SELECT 1 FROM sqlite_master WHERE name = 'events'"));
    Server::Database log((folder / "server/events.sqlite").string());
    EXPECT_TRUE(log.First("SELECT 1 FROM events WHERE event_id = 'kept-1'"));
}

TEST_F(Safekeeping, EachBattlesEndRenewsTheCopy) {
    const Client guest = Guest();
    guest.Send("PATCH", guest.Start(1), Report(9, 30)).Data();
    const auto copied = fs::last_write_time(Copy());
    guest.Send("PATCH", guest.Start(1), Report(9, 12)).Data();
    EXPECT_GT(fs::last_write_time(Copy()), copied);

    // Killed, so the exit takes no copy: the last battle's end must be in it.
    fs::copy_file(Copy(), folder / "kept.sqlite");
    // This exit may renew the copy, so the one kept from before it is put back over it. The copy
    // then holds what a kill right after the second battle would leave: 30 + 12 = 42 Core.
    server.reset();
    fs::remove(Database());
    fs::copy_file(folder / "kept.sqlite", Copy(), fs::copy_options::overwrite_existing);
    Restart();
    EXPECT_EQ(Guest().Core(), 42);
}

TEST_F(Safekeeping, ADeletedPlayerIsGoneFromTheCopyAtOnce) {
    const Client guest = Guest();
    guest.Send("PATCH", guest.Start(1), Report(9, 30)).Data();
    guest.Send("DELETE", "user").Data();
    // Read before any exit: a kill now must not leave the player in the copy.
    Server::Database copy(Copy().string());
    EXPECT_EQ(copy.One("SELECT count(*) AS players FROM players").Int("players"), 0);
}

TEST_F(Safekeeping, WithTheCopyDamagedTooTheStartStopsAndLeavesBothAlone) {
    // The pairs are cut short with cut short, one damaged page with a damaged header, and missing
    // with empty.
    const std::pair<const Damage*, const Damage*> cases[] = {
        {&kDamages[0], &kDamages[0]}, {&kDamages[3], &kDamages[1]}, {&kDamages[5], &kDamages[4]}};
    for (const auto& [onDatabase, onCopy] : cases) {
        fs::remove_all(folder / "server");
        Restart();
        PlayAndExit();
        onDatabase->apply(Database());
        onCopy->apply(Copy());
        // Taken after the damage, so the comparison below covers just what the failed start does
        // to the files.
        const std::string before = DatabaseBytes();

        EXPECT_THAT(StartFailure(), testing::AllOf(HasSubstr(Database().string()), HasSubstr(Copy().string())))
            << onDatabase->name << ", " << onCopy->name;
        EXPECT_EQ(DatabaseBytes(), before) << "no new player is made";
    }
}

TEST_F(Safekeeping, ADatabaseOfANewerBuildIsRefusedAndKept) {
    PlayAndExit();
    sqlite3* db = nullptr;
    sqlite3_open(Database().c_str(), &db);
    // One above the version this build knows. The copy from PlayAndExit is still readable, yet the
    // start must refuse and not fall back to it, which would drop what the newer build wrote.
    const std::string newer = "PRAGMA user_version = " + std::to_string(kSchemaVersion + 1);
    sqlite3_exec(db, newer.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string before = DatabaseBytes();

    EXPECT_THAT(StartFailure(), HasSubstr(Database().string() + " was written by a newer build"));
    EXPECT_EQ(DatabaseBytes(), before);
}

/// Runs as root, whom no mode bit stops: only the immutable flag does.
TEST_F(Safekeeping, AFolderThatCannotBeWrittenStopsTheStart) {
    PlayAndExit();
    const std::string server = (folder / "server").string();
    if (std::system(("chattr +i '" + server + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "This file system has no immutable flag";
    }
    const std::string failure = StartFailure();
    // Cleared before the check, since an immutable folder could not be removed when the test
    // cleans up.
    std::system(("chattr -i '" + server + "'").c_str());
    EXPECT_THAT(failure, HasSubstr(server + " cannot be written to"));
}

/// The data folder on a small file system of its own, which the test can fill.
class FullDisk : public Safekeeping {
protected:
    void SetUp() override {
        // The base constructor has already started a server in this folder. It must stop before
        // the mount hides the files that it has open.
        server.reset();
        if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m,mode=0700") != 0) {
            // Mounting needs privileges. TearDown runs after a skip too, so isMounted tells it
            // whether there is anything to unmount.
            GTEST_SKIP() << "A small file system cannot be mounted here: " << std::strerror(errno);
        }
        isMounted = true;
        Restart();
    }
    void TearDown() override {
        // The server lets go of its files first, and the mount goes before the fixture's members
        // remove the folder beneath it.
        server.reset();
        if (isMounted) umount2(folder.c_str(), MNT_DETACH);
    }

    /// Leaves no room at all.
    void Fill() const {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(kPage, 'x');
        // Flushing after each block brings a failed write to light at once, which ends the loop.
        // At 1 MiB that is 256 blocks at most.
        while (filler << block << std::flush) {
        }
    }
    void Free() const { fs::remove(folder / "filler"); }

    bool isMounted = false;
};

TEST_F(FullDisk, AWriteWithoutRoomIsRefusedWithTheReasonAndTakenOnceThereIsRoom) {
    const Client guest = Guest();
    const std::string battle = guest.Start(1);
    Fill();
    const Answer refused = guest.Send("PATCH", battle, Report(9, 30));
    EXPECT_EQ(refused.Refusal(), "507 INSUFFICIENT_STORAGE");
    EXPECT_THAT(refused.Body()["message"], HasSubstr("no room left on the disk"));
    EXPECT_EQ(guest.Get(battle)["status"], "active");

    Free();
    // The same report goes through now, so the refused write left nothing half done. A third try
    // is turned down, and the Core is 30, not 60.
    guest.Send("PATCH", battle, Report(9, 30)).Data();
    EXPECT_EQ(guest.Send("PATCH", battle, Report(9, 30)).Refusal(), "409 INVALID_STATUS_TRANSITION");
    EXPECT_EQ(guest.Core(), 30);
}

TEST_F(FullDisk, AFirstStartWithLittleRoomSaysWhenItIsFull) {
    for (const std::uintmax_t room : {0, 16 << 10, 160 << 10, 224 << 10}) {
        server.reset();
        fs::remove_all(folder / "server");
        Fill();
        // Shrinking the filler frees exactly `room` bytes: 0, 4, 40 or 56 pages of 4096.
        fs::resize_file(folder / "filler", fs::file_size(folder / "filler") - room);

        // A round may end either way, but a failed start must name the full disk, and a server
        // that did start must answer the sign-in with success or 507.
        const std::string failure = StartFailure();
        if (!failure.empty()) {
            EXPECT_THAT(failure, testing::AnyOf(HasSubstr("no room left on the disk"), HasSubstr("disk is full")))
                << room;
        } else {
            // Sent by hand with the secret of Guest('a'), because Guest() would fail the test on a
            // 507.
            const Answer signIn = Stranger().Send("POST", "auth/guest", {{"guestSecret", std::string(43, 'a')}});
            EXPECT_THAT(signIn.status, testing::AnyOf(200, 507)) << room << ": " << signIn.text;
        }
        Free();
    }
}

}  // namespace
}  // namespace Server
