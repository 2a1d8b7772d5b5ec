/*
 * Keeps analytics events in a database of their own, within limits on their number and bytes.
 * Opening checks the file and, if it is damaged, moves it aside and starts afresh. Store and Adopt
 * insert and then call DropOldest in the same transaction, so an overfull log is never committed.
 * Store, ForgetPlayer, Adopt and Kept take the mutex; DropOldest and Tally rely on their caller
 * holding it.
 */
#include "server/storage/EventLog.h"

#include <filesystem>

namespace Server {
namespace {

// Must equal the user_version that kTables sets. A file at 0 is taken as new and given the tables.
constexpr int kVersion = 1;

// `tally` is kept by the triggers, so that the cap costs no count of the table.
constexpr Sql kTables = R"(
CREATE TABLE events (
    id INTEGER PRIMARY KEY, event_id TEXT NOT NULL UNIQUE, player INTEGER NOT NULL, name TEXT NOT NULL,
    received_at INTEGER NOT NULL, body TEXT NOT NULL, size INTEGER NOT NULL);
CREATE INDEX events_of_player ON events (player);
CREATE TABLE tally (events INTEGER NOT NULL, bytes INTEGER NOT NULL);
INSERT INTO tally VALUES (0, 0);
CREATE TRIGGER counted AFTER INSERT ON events BEGIN
    UPDATE tally SET events = events + 1, bytes = bytes + new.size;
END;
CREATE TRIGGER uncounted AFTER DELETE ON events BEGIN
    UPDATE tally SET events = events - 1, bytes = bytes - old.size;
END;
PRAGMA user_version = 1;
)";

/// The oldest events that are looked at in one go while room is made.
constexpr std::int64_t kDropStep = 256;

/// The players' database, open beside the log's own for as long as this lives.
class AttachedPlayers {
public:
    AttachedPlayers(Database& db, const std::string& path) : db(db) { db.Run("ATTACH DATABASE ? AS players", path); }
    ~AttachedPlayers() {
        // An exception that left the destructor would end the program.
        try {
            db.RunScript("DETACH DATABASE players");
        } catch (const std::exception&) {
            // It goes with the connection.
        }
    }
    AttachedPlayers(const AttachedPlayers&) = delete;
    AttachedPlayers& operator=(const AttachedPlayers&) = delete;

private:
    Database& db;
};

/// A damaged page is looked for now: found later, it would fail every batch and every deletion of a player.
void PrepareTables(Database& db, const std::string& path) {
    // One transaction covers the version, the tables and the check: a failure undoes a half-made
    // set of tables, and a second process waits instead of creating them too.
    Transaction transaction(db);
    const auto version = db.One("PRAGMA user_version").Int("user_version");
    if (version > kVersion) {
        throw StorageError(
            EStorageFault::Newer,
            fmt::format("{} was written by a newer build of the game, which this one cannot read", path));
    }
    if (version == 0) db.RunScript(kTables);
    if (const std::string found = db.One("PRAGMA quick_check(1)").Text("quick_check"); found != "ok")
        throw StorageError(EStorageFault::Damaged, found);
    transaction.Commit();
}

/// The events are worth less than the game's start, so a log that cannot be read is set aside for a new one.
Database OpenOrSetAside(const std::string& path, const std::function<void(const std::string&)>& announce) {
    try {
        std::error_code ignored;
        const auto status = std::filesystem::symlink_status(path, ignored);
        // symlink_status does not follow links, so a link counts as something other than a plain
        // file, as a directory does. A missing file passes and is created below.
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            throw StorageError(EStorageFault::Damaged, "it is not a plain file");
        // Local to the try block, so the connection is closed before the handler renames its
        // files.
        Database db(path);
        PrepareTables(db, path);
        return db;
    } catch (const StorageError& error) {
        // A full disk, a read-only file or a newer version says nothing against the events, so the
        // log stays where it is and the caller gets the error.
        if (error.fault != EStorageFault::Damaged) throw;
        const std::string aside = path + ".damaged";
        // The side files move along, since SQLite could otherwise take an old write-ahead log for
        // part of the new database. They are often absent, and such errors are ignored.
        for (const std::string_view suffix : {"", "-wal", "-shm"}) {
            // An older log set aside is given up for this one.
            std::error_code ignored;
            std::filesystem::remove_all(aside + std::string(suffix), ignored);
            std::filesystem::rename(path + std::string(suffix), aside + std::string(suffix), ignored);
        }
        if (announce)
            announce(fmt::format("The analytics event log could not be read ({}); it is now {}, and a new one is kept.",
                                 error.what(), aside));
    }
    // Outside the try block, so a second failure reaches the caller instead of starting another
    // round.
    Database db(path);
    PrepareTables(db, path);
    return db;
}

}  // namespace

EventLog::EventLog(const std::string& path, EventLimits limits, const std::function<void(const std::string&)>& announce)
    : limits(limits), db(OpenOrSetAside(path, announce)) {}

int EventLog::Store(std::int64_t player, const std::vector<Event>& events, std::int64_t now) {
    const std::scoped_lock lock(mutex);
    // Keeps a batch that arrives after the player's deletion from bringing events back.
    if (forgotten.contains(player)) return 0;
    Transaction transaction(db);
    int stored = 0;
    for (const Event& event : events) {
        const auto size = static_cast<std::int64_t>(event.body.size());
        // An event_id already stored is skipped and returns no row, so a batch sent twice adds and
        // counts its events once.
        if (db.First("INSERT OR IGNORE INTO events (event_id, player, name, received_at, body, size) "
                     "VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
                     event.id, player, event.name, now, event.body, size)) {
            ++stored;
        }
    }
    DropOldest();
    transaction.Commit();
    return stored;
}

void EventLog::DropOldest() {
    // The tally is read once and then counted down here, while the trigger does the same in the
    // table. With room for 1000 events and 1300 stored, the first round drops 256 and leaves 1044;
    // the second stops after 44.
    for (Size size = Tally(); size.events > limits.mostEvents || size.bytes > limits.mostBytes;) {
        std::int64_t last = 0;
        for (const Row& row : db.All("SELECT id, size FROM events ORDER BY id LIMIT ?", kDropStep)) {
            if (size.events <= limits.mostEvents && size.bytes <= limits.mostBytes) break;
            last = row.Int("id");
            --size.events;
            size.bytes -= row.Int("size");
        }
        db.Run("DELETE FROM events WHERE id <= ?", last);
    }
}

void EventLog::ForgetPlayer(std::int64_t player) {
    const std::scoped_lock lock(mutex);
    // Remembered under the same lock as the deletion, so no Store can slip in between.
    forgotten.insert(player);
    db.Run("DELETE FROM events WHERE player = ?", player);
}

void EventLog::Adopt(const std::string& playersPath) {
    const std::scoped_lock lock(mutex);
    // Declared before the transaction and so destroyed after it: SQLite will not detach a database
    // that an open transaction is using.
    const AttachedPlayers attached(db, playersPath);
    if (!db.First("SELECT 1 FROM players.sqlite_master WHERE type = 'table' AND name = 'events'")) return;
    // Each row carries running totals from the newest down to itself. With room for 100 bytes and
    // sizes of 40, 50 and 30, newest first, the totals are 40, 90 and 120, so two are taken. The
    // cast to BLOB counts bytes, as Store does, where length of a text counts characters.
    // Inserting in the old order gives the older events the lower ids, which DropOldest removes
    // first.
    Transaction transaction(db);
    // The newest that fit, oldest first.
    db.Run(R"(
        INSERT OR IGNORE INTO events (event_id, player, name, received_at, body, size)
        SELECT event_id, player, name, received_at, body, size FROM (
            SELECT rowid AS id, event_id, player, name, received_at, body, length(CAST(body AS BLOB)) AS size,
                count(*) OVER newest AS newer, sum(length(CAST(body AS BLOB))) OVER newest AS newerBytes
            FROM players.events WINDOW newest AS (ORDER BY rowid DESC))
        WHERE newer <= ? AND newerBytes <= ? ORDER BY id)",
           limits.mostEvents, limits.mostBytes);
    // The query limits only the rows brought in; together with those already here they may still
    // be too many.
    DropOldest();
    transaction.Commit();
}

EventLog::Size EventLog::Kept() {
    const std::scoped_lock lock(mutex);
    return Tally();
}

EventLog::Size EventLog::Tally() {
    const Row tally = db.One("SELECT events, bytes FROM tally");
    return {tally.Int("events"), tally.Int("bytes")};
}

}  // namespace Server
