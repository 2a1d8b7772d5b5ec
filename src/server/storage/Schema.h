// The tables of the server's database.
#pragma once

namespace Server {

class Database;

/// The database's `user_version`.
inline constexpr int kSchemaVersion = 2;

/// Creates the tables in a new database, and refuses one that a newer build has written.
void EnsureSchema(Database& db);

}  // namespace Server
