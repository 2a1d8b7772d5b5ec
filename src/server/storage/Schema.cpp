/*
 * Brings a database to the current schema and refuses one that is ahead of it. `EnsureSchema`
 * reads `user_version`, runs at most one of the two scripts, and commits everything together. The
 * table script builds the newest form directly, while the version 1 script only removes what has
 * moved elsewhere. Both set `user_version` themselves, so the number and the tables change in the
 * same transaction.
 */
#include "server/storage/Schema.h"

#include "server/storage/Database.h"

namespace Server {
namespace {

// Times are milliseconds since 1970. All that belongs to a player is deleted with the player.
constexpr Sql kTables = R"(
CREATE TABLE accounts (id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE);
CREATE TABLE sign_in_codes (
    email TEXT PRIMARY KEY, hash TEXT, sent_at INTEGER NOT NULL, tries INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;

-- The owner is a player for the game's tokens and an account for the identity service's.
CREATE TABLE tokens (
    hash TEXT PRIMARY KEY, kind INTEGER NOT NULL, owner INTEGER NOT NULL, expires_at INTEGER NOT NULL) WITHOUT ROWID;

CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT, guest_hash TEXT UNIQUE, account INTEGER UNIQUE REFERENCES accounts,
    username TEXT NOT NULL, core INTEGER NOT NULL DEFAULT 0 CHECK (core >= 0), banned INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL, signed_in_at INTEGER, first_purchase_at INTEGER);

-- Owned heroes and weapons.
CREATE TABLE gear (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    kind INTEGER NOT NULL, code TEXT NOT NULL, equipped INTEGER NOT NULL DEFAULT 0, UNIQUE (player, kind, code));

-- One row for each unlocked stage.
CREATE TABLE progress (
    id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE, stage INTEGER NOT NULL,
    unlocked_at INTEGER NOT NULL, difficulty INTEGER NOT NULL DEFAULT 1, played INTEGER NOT NULL DEFAULT 0,
    boss_defeated INTEGER NOT NULL DEFAULT 0, endless INTEGER NOT NULL DEFAULT 0,
    best_kills INTEGER NOT NULL DEFAULT 0, best_at INTEGER, UNIQUE (player, stage));

CREATE TABLE battles (
    id INTEGER PRIMARY KEY, session TEXT NOT NULL UNIQUE, player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    stage INTEGER NOT NULL, difficulty INTEGER NOT NULL, endless INTEGER NOT NULL, status TEXT NOT NULL,
    started_at INTEGER NOT NULL, ended_at INTEGER, kills INTEGER NOT NULL DEFAULT 0, seconds INTEGER NOT NULL DEFAULT 0,
    waves INTEGER NOT NULL DEFAULT 0, boss_defeated INTEGER NOT NULL DEFAULT 0, core INTEGER NOT NULL DEFAULT 0);
CREATE INDEX battles_of_player ON battles (player, stage);

CREATE TABLE purchases (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE, package INTEGER NOT NULL, bought_at INTEGER NOT NULL);
CREATE INDEX purchases_of_player ON purchases (player, package);

CREATE TABLE payments (
    id INTEGER PRIMARY KEY, purchase TEXT NOT NULL UNIQUE, checkout_hash TEXT NOT NULL UNIQUE,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE, package INTEGER NOT NULL, status TEXT NOT NULL,
    expires_at INTEGER NOT NULL);

-- News items and pages.
CREATE TABLE read_marks (
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE, kind INTEGER NOT NULL, article INTEGER NOT NULL,
    read_at INTEGER NOT NULL, PRIMARY KEY (player, kind, article)) WITHOUT ROWID;

-- Player numbers are shown, and an owned hero's id must never pass for the id of its kind.
INSERT INTO sqlite_sequence VALUES ('players', 1000), ('gear', 5000);
PRAGMA user_version = 2;
)";

/// The analytics events have a log of their own, which has taken them in by the time this runs.
constexpr Sql kFromVersion1 = "DROP TABLE events; PRAGMA user_version = 2;";

}  // namespace

// For a version 1 database, `EventLog::Adopt` must have run before this: the drop deletes the
// events for good once it is committed.
void EnsureSchema(Database& db) {
    // Opened before the version is read, so that the number still holds when the script it chose
    // runs. In SQLite, table changes and `user_version` alike are part of the transaction.
    Transaction transaction(db);
    // SQLite gives 0 for a database whose version was never set, which is how a new one is known.
    const auto version = db.One("PRAGMA user_version").Int("user_version");
    if (version > kSchemaVersion)
        throw StorageError(EStorageFault::Newer, "it was written by a newer build of the game");
    // The sequence rows hold the last number given, so the first player gets 1001 and the first
    // gear 5001. They can be inserted only once an AUTOINCREMENT table exists, as SQLite creates
    // `sqlite_sequence` with the first of these.
    if (version == 0) db.RunScript(kTables);
    // `version` keeps the value read at the start, so a new database does not come through here: 0
    // runs the tables only, 1 the drop only, 2 neither.
    if (version == 1) db.RunScript(kFromVersion1);
    // Written even when nothing changes, so that a database that cannot take a write is found now, not at a sign-in.
    static_assert(kSchemaVersion == 2, "the statement below names the version");
    db.RunScript("PRAGMA user_version = 2");
    transaction.Commit();
}

}  // namespace Server
