// The analytics events: kept once, within their cap, with their player, and written beside the other requests.
#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "ServerTest.h"
#include "server/common/Files.h"
#include "server/storage/EventLog.h"

namespace Server {
namespace {

using testing::HasSubstr;
using Events = ServerTest;

/// That many batches of three events, each body of 100 bytes, numbered from 0 in the order they were sent.
EventLog::Size StoreBatches(EventLog& log, int batches) {
    for (int batch = 0; batch < batches; ++batch) {
        std::vector<EventLog::Event> events;
        for (int index = 0; index < 3; ++index) {
            // Ids run on across batches, so batch 2 holds 6, 7 and 8, and ten batches end at 29.
            // Bodies of one size let a cap in bytes be read as a number of events.
            events.push_back({std::to_string(batch * 3 + index), "screen_view", std::string(100, 'e')});
        }
        // Store answers with how many events were new, not how many outlive the cap: under a cap
        // of one byte it is still 3, though nothing stays.
        EXPECT_EQ(log.Store(1, events, batch), 3);
    }
    return log.Kept();
}

// Reads the file through a connection of its own, so it sees what was really written. The order is
// that of the row's id, because event_id is text and would put "10" before "9".
std::vector<std::string> KeptIds(const std::string& path) {
    Database db(path);
    std::vector<std::string> ids;
    for (const Row& row : db.All("SELECT event_id FROM events ORDER BY id")) ids.push_back(row.Text("event_id"));
    return ids;
}

TEST(EventLog, KeepsTheNewestWithinItsCountAndSize) {
    // Thirty events of 100 bytes meet each cap. 1050 bytes hold ten whole events, with 50 bytes
    // left unused. Where both caps are set the tighter one decides: 7 events come to 700 bytes,
    // well under 1050. A cap of one byte has no room even for the newest event, so the log ends
    // empty.
    const std::pair<EventLimits, std::int64_t> cases[] = {
        {{.mostEvents = 10}, 10},
        {{.mostBytes = 1050}, 10},
        {{.mostEvents = 7, .mostBytes = 1050}, 7},
        {{.mostEvents = 1, .mostBytes = 1}, 0},
    };
    for (const auto& [limits, kept] : cases) {
        const TemporaryFolder folder;
        const std::string path = folder.Path() + "/events.sqlite";
        EventLog log(path, limits);
        const EventLog::Size size = StoreBatches(log, 10);
        EXPECT_EQ(size.events, kept) << limits.mostEvents << " " << limits.mostBytes;
        EXPECT_EQ(size.bytes, kept * 100) << limits.mostEvents << " " << limits.mostBytes;
        std::vector<std::string> newest;
        // With 7 kept the ids are 23 to 29; with none kept the loop does not run and the file must
        // hold no rows.
        for (std::int64_t id = 30 - kept; id < 30; ++id) newest.push_back(std::to_string(id));
        EXPECT_EQ(KeptIds(path), newest) << limits.mostEvents << " " << limits.mostBytes;
    }
}

TEST(EventLog, AnEventIsKeptOnceAndAForgottenPlayersNotAtAll) {
    const TemporaryFolder folder;
    EventLog log(folder.Path() + "/events.sqlite");
    // The second "a" is in the same batch as the first, so two of the three are stored.
    EXPECT_EQ(log.Store(1, {{"a", "x", "{}"}, {"b", "x", "{}"}, {"a", "x", "{}"}}, 0), 2);
    // An event id counts once for all players: "b" came from player 1 already, so only "c" is new
    // for player 2.
    EXPECT_EQ(log.Store(2, {{"b", "x", "{}"}, {"c", "x", "{}"}}, 0), 1);
    log.ForgetPlayer(1);
    EXPECT_EQ(log.Store(1, {{"d", "x", "{}"}}, 0), 0) << "a batch that was on its way when the player was deleted";
    // Forgetting player 1 took "a" and "b" out of both totals. What is left is "c", whose body
    // "{}" is the 2 bytes.
    EXPECT_EQ(log.Kept().events, 1);
    EXPECT_EQ(log.Kept().bytes, 2);
}

TEST_F(Events, TheOlderTableMovesToTheLog) {
    const int player = Guest().Get("auth/me")["userId"];
    // The server lets go of its database before another connection rewrites the tables under it.
    server.reset();
    {
        Database db(folder / "server/dawnway.sqlite");
        // Puts the database back to version 1, in which events were a table beside the others, so
        // that the next start has something to move.
        db.RunScript(R"(
            CREATE TABLE events (event_id TEXT PRIMARY KEY, player INTEGER NOT NULL, name TEXT NOT NULL,
                received_at INTEGER NOT NULL, body TEXT NOT NULL);
            INSERT INTO events VALUES ('old-1', 1001, 'screen_view', 1, '{"a":1}'), ('old-2', 1001, 'x', 2, '{}');
            PRAGMA user_version = 1;)");
    }
    Restart();
    EXPECT_EQ(Guest().Get("auth/me")["userId"], player);
    EXPECT_THAT(KeptIds(folder / "server/events.sqlite"), testing::ElementsAre("old-1", "old-2"));
    Database db(folder / "server/dawnway.sqlite");
    // The move must also drop the old table and raise the version to 2, or each later start would
    // try it again.
    EXPECT_FALSE(db.First("SELECT 1 FROM sqlite_master WHERE name = 'events'"));
    EXPECT_EQ(db.One("PRAGMA user_version").Int("user_version"), 2);
}

TEST_F(Events, ADamagedLogIsSetAsideAndTheServerStarts) {
    const auto post = [](const Client& client) {
        const Json events = {{{"event_id", "x"}, {"event_name", "screen_view"}}};
        return client.Send("POST", "analytics/events", {{"events", events}}).status;
    };
    const std::filesystem::path log = folder / "server/events.sqlite";
    using namespace std::literals;
    // The s suffix keeps the NUL that ends SQLite's 16 byte header string; a plain literal would
    // stop short of it. Each damage runs while no server is up, and works on a log that has just
    // taken an event.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"not a database",
         [&] { scratch.Write("server/events.sqlite", "not a database, but long enough for a header"); }},
        {"a damaged header",
         [&] { scratch.Write("server/events.sqlite", "SQLite format 3\0"s + std::string(200, '\xff')); }},
        // Its header reads well, so only a check of the whole file finds it before a batch does.
        {"a damaged page",
         [&] {
             // Opening for both reading and writing keeps what the file holds; for writing alone
             // it would be emptied first.
             std::fstream file(log, std::ios::in | std::ios::out | std::ios::binary);
             // The first 4096 bytes, the header among them, stay as they were.
             file.seekp(4096);
             file << std::string(4096, '\xab');
         }},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(log);
             std::filesystem::create_directory(log);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Each case starts from a log that this restart makes anew, so the damage of the case
        // before plays no part.
        std::filesystem::remove_all(log);
        Restart();
        EXPECT_EQ(post(Guest()), 200);
        server.reset();
        damage();
        const bool isFolder = std::filesystem::is_directory(log);
        // Read before the restart, which moves the file away. A folder has no text to compare, so
        // for it only the kind is checked below.
        const std::string damaged = isFolder ? std::string() : ReadFile(log);
        // Announcements pile up over the cases. Only the text after this point counts, or the
        // first case's message would satisfy the later ones.
        const std::size_t saidBefore = Announced().size();
        Restart();
        EXPECT_EQ(post(Guest()), 200);
        EXPECT_THAT(Announced().substr(saidBefore), HasSubstr("events.sqlite.damaged"));
        const std::filesystem::path aside = folder / "server/events.sqlite.damaged";
        // Every case uses the same name for what is set aside, so comparing the contents shows
        // that the latest damaged log is there and not the one before.
        EXPECT_TRUE(isFolder ? std::filesystem::is_directory(aside) : ReadFile(aside) == damaged);
        server.reset();
    }
}

TEST_F(Events, ALogOfANewerBuildStopsTheStartAndIsKept) {
    server.reset();
    {
        Database newer(folder / "server/events.sqlite");
        newer.RunScript("PRAGMA user_version = 2");
    }
    const std::string log = (folder / "server/events.sqlite").string();
    // The refusal has to name the file as well as the cause, so that whoever starts the server
    // knows which one to look at.
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(
                                        AllOf(HasSubstr(log), HasSubstr("written by a newer build"))));
    Database kept(log);
    // The version still reads 2, so the refused start did not reset the file or put a new one in
    // its place.
    EXPECT_EQ(kept.One("PRAGMA user_version").Int("user_version"), 2);
}

TEST_F(Events, ADeletedPlayersEventsGoWithThem) {
    const auto post = [](const Client& client, const std::string& id) {
        const Json events = {{{"event_id", id}, {"event_name", "screen_view"}}};
        return client.Send("POST", "analytics/events", {{"events", events}}).Data()["stored"];
    };
    const Client leaving = Guest('a');
    EXPECT_EQ(post(leaving, "a1"), 1);
    EXPECT_EQ(post(Guest('b'), "b1"), 1);
    leaving.Send("DELETE", "user").Data();
    EXPECT_THAT(KeptIds(folder / "server/events.sqlite"), testing::ElementsAre("b1"));
}

/// With the log's file locked by another, batches wait for it; everyone else does not.
TEST_F(Events, AWaitingBatchHoldsUpNoOtherRequest) {
    const Client guest = Guest();
    Database locker(folder / "server/events.sqlite");
    // IMMEDIATE takes the write lock at once; a plain BEGIN would lock nothing until its first
    // write.
    locker.Run("BEGIN IMMEDIATE");

    constexpr int kBatches = 14;  // More than all the workers.
    std::atomic<int> answered = 0;
    // Declared after the counter, so on any way out the threads are joined before the counter they
    // use is gone.
    std::vector<std::jthread> posters;
    for (int index = 0; index < kBatches; ++index) {
        // The index is copied because the loop goes on changing it while the threads run.
        posters.emplace_back([&, index] {
            const Json events = {{{"event_id", fmt::format("e{}", index)}, {"event_name", "screen_view"}}};
            EXPECT_EQ(guest.Send("POST", "analytics/events", {{"events", events}}).status, 200);
            ++answered;
        });
    }
    // Three kinds of request must get through: one without a bearer, one that writes to the other
    // database and one that reads it back.
    EXPECT_TRUE(Stranger().Get("settings").is_array());
    guest.Send("PUT", "user/username", {{"username", "Ada"}}).Data();
    EXPECT_EQ(guest.Get("auth/me")["username"], "Ada");
    // Checked before the lock is released: a count above zero would mean that a batch was answered
    // without having been written.
    EXPECT_EQ(answered, 0) << "the batches did not wait for the log";

    locker.Run("COMMIT");
    // Clearing the list joins every thread, so the count on the next line is final.
    posters.clear();
    EXPECT_EQ(answered, kBatches);
}

}  // namespace
}  // namespace Server
