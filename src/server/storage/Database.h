// One SQLite connection. Statements are literals, prepared once; values only ever reach them as bound parameters.
// Not thread-safe: the backend takes turns on it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

/// What kept the database from being read or written, for the words that the player is given.
enum class EStorageFault { Other, Damaged, Newer, ReadOnly, Full };

/// Thrown for every failure of the database, with SQLite's words and the file's path.
class StorageError : public std::runtime_error {
public:
    StorageError(EStorageFault fault, const std::string& message) : std::runtime_error(message), fault(fault) {}

    EStorageFault fault;
};

/// With SQLite's words for a failed call on that connection.
[[noreturn]] void ThrowStorageError(sqlite3* connection, int result, const std::string& path);

/// Only a literal converts, so no statement can be put together from outside input.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// One result row, read by column name. A null reads as 0 or as the empty text.
class Row {
public:
    bool IsNull(std::string_view column) const;
    std::int64_t Int(std::string_view column) const;
    bool Flag(std::string_view column) const { return Int(column) != 0; }
    std::string Text(std::string_view column) const;

private:
    friend class Database;
    using Value = std::variant<std::monostate, std::int64_t, std::string>;

    const Value& At(std::string_view column) const;

    std::map<std::string, Value, std::less<>> values;
};

class Database {
public:
    explicit Database(const std::string& path);

    /// Runs several statements that take no parameters.
    void RunScript(Sql sql);

    template <class... Values>
    std::vector<Row> All(Sql sql, const Values&... values) {
        sqlite3_stmt* statement = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, values), ...);
        return Collect(statement);
    }

    template <class... Values>
    std::optional<Row> First(Sql sql, const Values&... values) {
        auto rows = All(sql, values...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    /// For statements that always give a row.
    template <class... Values>
    Row One(Sql sql, const Values&... values) {
        return All(sql, values...).at(0);
    }

    template <class... Values>
    void Run(Sql sql, const Values&... values) {
        All(sql, values...);
    }

    /// Writes a whole, consistent copy of the database at `source` to `copy`, which must not exist, through a
    /// connection of its own: writers elsewhere need not wait for it.
    static void Copy(const std::string& source, const std::string& copy);

private:
    friend class Transaction;
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepare(Sql sql);
    void Bind(sqlite3_stmt* statement, int index, std::int64_t value);
    void Bind(sqlite3_stmt* statement, int index, std::string_view value);
    std::vector<Row> Collect(sqlite3_stmt* statement);
    void Check(int result) const;

    std::string path;
    std::unique_ptr<sqlite3, Closer> connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

/// Undoes everything since its construction unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& db;
};

}  // namespace Server
