/*
 * Runs SQL on one SQLite connection and turns failures into StorageError. A query passes through
 * Prepare, Bind and Collect; statements are kept and reused, so Collect resets each one for its
 * next use. Result codes go through Check to ThrowStorageError, which sorts them by cause. A
 * Transaction brackets several queries and rolls back when it is destroyed without a commit.
 */
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include "server/common/Files.h"

namespace Server {
namespace {

/// How long to wait for another process that uses the same file.
constexpr int kBusyMillis = 5000;

EStorageFault FaultOf(sqlite3* connection, int result) {
    // A write that finds no room can also come back as an I/O error, with the system's reason beside it.
    const int primary = result & 0xff;
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, SQLITE_IOERR.
    if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && sqlite3_system_errno(connection) == ENOSPC)) {
        return EStorageFault::Full;
    }
    switch (primary) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return EStorageFault::Damaged;
        case SQLITE_READONLY: return EStorageFault::ReadOnly;
        default: return EStorageFault::Other;
    }
}

}  // namespace

void ThrowStorageError(sqlite3* connection, int result, const std::string& path) {
    std::string words = sqlite3_errmsg(connection);
    // The system's error number is added for I/O errors alone; beside another code it could be
    // left over from something else.
    if (const int error = sqlite3_system_errno(connection); error != 0 && (result & 0xff) == SQLITE_IOERR) {
        words += fmt::format(" ({}, code {})", std::strerror(error), result);
    }
    const EStorageFault fault = FaultOf(connection, result);
    if (fault == EStorageFault::Full) {
        throw StorageError(fault, fmt::format("There is no room left on the disk for {} ({})", path, words));
    }
    throw StorageError(fault, fmt::format("{}: {}", path, words));
}

const Row::Value& Row::At(std::string_view column) const {
    const auto found = values.find(column);
    // A misspelt column is a mistake in the program, so it is not reported as a StorageError.
    if (found == values.end()) throw std::logic_error(fmt::format("no column \"{}\" in this row", column));
    return found->second;
}

bool Row::IsNull(std::string_view column) const {
    return std::holds_alternative<std::monostate>(At(column));
}

std::int64_t Row::Int(std::string_view column) const {
    return IsNull(column) ? 0 : std::get<std::int64_t>(At(column));
}

std::string Row::Text(std::string_view column) const {
    return IsNull(column) ? std::string() : std::get<std::string>(At(column));
}

void Database::Closer::operator()(sqlite3* connection) const {
    // sqlite3_close refuses while statements are still open. The statements member is declared
    // after the connection and so is destroyed first; keep that order.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) : path(path) {
    TouchPrivateFile(path);  // SQLite gives its side files the rights of this one.
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Stored before the check, because SQLite usually gives a handle even when opening fails, and
    // it is needed for the error's words and must be closed.
    connection.reset(opened);
    Check(result);
    sqlite3_extended_result_codes(opened, 1);  // They tell an I/O error that ran out of room from any other.
    sqlite3_busy_timeout(opened, kBusyMillis);
    // Foreign keys and the synchronous level are settings of the connection, not of the file, so
    // they are set at every opening. The busy timeout comes first because the change to WAL may
    // have to wait for a lock.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql sql) {
    Check(sqlite3_exec(connection.get(), sql.text, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    // Keyed by the literal's address, not its words. That address stays valid for the whole run,
    // and equal literals at two addresses merely get a statement each. If preparing throws, the
    // entry stays empty and the next call tries again.
    auto& statement = statements[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement, index, value));
}

void Database::Bind(sqlite3_stmt* statement, int index, std::string_view value) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
    // text. SQLITE_TRANSIENT makes SQLite take its own copy, so the value need not outlive the
    // call.
    Check(sqlite3_bind_text64(statement, index, value.empty() ? "" : value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

std::vector<Row> Database::Collect(sqlite3_stmt* statement) {
    std::vector<Row> rows;
    // Steps to the end even when the caller wants only the first row, so that the statement is
    // finished before it is reset.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            Row::Value& value = row.values[sqlite3_column_name(statement, column)];
            const int type = sqlite3_column_type(statement, column);
            // Any other type keeps the variant's empty state, so a real number or a blob reads as
            // null.
            if (type == SQLITE_INTEGER) {
                value = sqlite3_column_int64(statement, column);
            } else if (type == SQLITE_TEXT) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                // The length comes from SQLite, so text with a zero byte inside is kept whole.
                value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
            }
        }
    }
    Check(sqlite3_reset(statement));  // Reports the failure of the last step.
    return rows;
}

void Database::Copy(const std::string& source, const std::string& copy) {
    sqlite3* reader = nullptr;
    const int opening = sqlite3_open_v2(source.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    // Owns the handle before the result is looked at, so a failed opening closes it too.
    const std::unique_ptr<sqlite3, Closer> from(reader);
    if (opening != SQLITE_OK) ThrowStorageError(reader, opening, source);
    sqlite3_busy_timeout(reader, kBusyMillis);

    TouchPrivateFile(copy);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, Closer> target(opened);
    if (result != SQLITE_OK) ThrowStorageError(opened, result, copy);
    sqlite3_extended_result_codes(opened, 1);

    // One step reads one snapshot whole, while the writer goes on beside it.
    sqlite3_backup* backup = sqlite3_backup_init(opened, "main", reader, "main");
    if (!backup) ThrowStorageError(opened, sqlite3_extended_errcode(opened), copy);
    sqlite3_backup_step(backup, -1);
    if (const int finished = sqlite3_backup_finish(backup); finished != SQLITE_OK)
        ThrowStorageError(opened, finished, copy);
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) ThrowStorageError(connection.get(), result, path);
}

Transaction::Transaction(Database& db) : db(db) {
    // Takes the write lock at once, so any wait for another writer happens here and not between a
    // read and the write that rests on it. SQLite refuses a BEGIN inside an open transaction, so
    // these do not nest.
    db.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = db.connection.get();
    // Autocommit is off only while a transaction is open, so nothing is done after a commit or
    // after SQLite has rolled back by itself. The direct call ignores a failure, where Run would
    // throw out of a destructor.
    if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    db.Run("COMMIT");
}

}  // namespace Server
