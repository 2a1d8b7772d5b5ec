/*
 * Checks the database file before it is opened, brings back its copy if it is not whole, and
 * refreshes that copy later. `MendAtStart` probes the folder for writing, then lets `Inspect` sort
 * the database, and if need be the copy, into one of four states that decide what follows. A
 * damaged database is moved aside, not deleted. Both directions of copying write a `.new` draft
 * and rename it over the target, so a failure halfway leaves the target as it was.
 */
#include "server/storage/Safekeeping.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "server/storage/Database.h"
#include "server/storage/Schema.h"

namespace Server {
namespace {

namespace fs = std::filesystem;

enum class EState { Whole, Missing, Empty, Damaged };

struct Inspection {
    EState state = EState::Whole;
    /// Why it is damaged, in words that follow "because".
    std::string reason;
};

[[noreturn]] void FailToWrite(int error, const fs::path& path) {
    if (error == ENOSPC || error == EDQUOT) {
        throw StorageError(EStorageFault::Full, fmt::format("There is no room left on the disk for {}", path.string()));
    }
    const bool isReadOnly = error == EROFS || error == EACCES || error == EPERM;
    throw StorageError(isReadOnly ? EStorageFault::ReadOnly : EStorageFault::Other,
                       fmt::format("{} cannot be written to: {}", path.string(), std::strerror(error)));
}

/// A folder that is read-only or immutable would otherwise only show at the first sign-in, as a failure for good.
void RequireWritable(const fs::path& folder, const fs::path& database) {
    const fs::path probe = folder / ".write-probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) FailToWrite(errno, folder);
    // One byte is written because an empty file can often be created even on a full disk.
    const bool isWritten = write(file, "x", 1) == 1;
    // Saved now, since `close` and `unlink` may overwrite `errno`.
    const int error = errno;
    close(file);
    unlink(probe.c_str());
    if (!isWritten) FailToWrite(error, folder);

    std::error_code ignored;
    if (!fs::is_regular_file(database, ignored)) return;
    const int held = open(database.c_str(), O_RDWR | O_CLOEXEC);
    if (held < 0) FailToWrite(errno, database);
    close(held);
}

struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};

/// Reads the whole file through SQLite's own quick check, without changing it.
Inspection Inspect(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return {EState::Missing};
    if (fs::is_directory(status)) return {EState::Damaged, "a folder stands in its place"};
    if (!fs::is_regular_file(status)) return {EState::Damaged, "it is not a plain file"};
    // Caught here because SQLite takes a file of no bytes for a valid new database, and the check
    // below would pass it.
    if (fs::file_size(path, error) == 0) return {EState::Empty};

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owns the handle before the result is looked at: SQLite usually gives one even when opening
    // fails, and the throws below must close it too.
    const std::unique_ptr<sqlite3, Closer> connection(opened);
    std::vector<std::string> findings;
    const auto collect = [](void* into, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(values[0] ? values[0] : "");
        return 0;
    };
    int checked = result;
    if (checked == SQLITE_OK) checked = sqlite3_exec(opened, "PRAGMA user_version", collect, &findings, nullptr);
    // Comes before the check for damage, so that a newer file is refused and not set aside. With
    // `kSchemaVersion` at 2, a file of version 3 throws here.
    if (checked == SQLITE_OK && !findings.empty() && std::stoi(findings.front()) > kSchemaVersion) {
        throw StorageError(
            EStorageFault::Newer,
            fmt::format("{} was written by a newer build of the game, which this one cannot read", path.string()));
    }
    // The version's row would otherwise be counted among the check's findings.
    findings.clear();
    if (checked == SQLITE_OK) checked = sqlite3_exec(opened, "PRAGMA quick_check", collect, &findings, nullptr);

    // Extended codes carry the primary one in their low byte: 267, a corrupt virtual table, gives
    // 11, which is `SQLITE_CORRUPT`.
    const int primary = checked & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return {EState::Damaged, sqlite3_errmsg(opened)};
    // Any other failure, such as a locked file, tells nothing of the contents, so it must not lead
    // to a replacement.
    if (checked != SQLITE_OK) ThrowStorageError(opened, checked, path.string());
    if (findings.size() != 1 || findings.front() != "ok") {
        return {EState::Damaged, findings.empty() ? "it cannot be checked" : findings.front()};
    }
    return {EState::Whole};
}

/// Beside the file, as `path.damaged`, or `path.damaged-2` and so on, so that no earlier one is lost. Its write-ahead
/// log goes with it: left behind, it would be laid over the copy that comes back.
std::string SetAside(const fs::path& path) {
    std::string aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number) {
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    }
    std::error_code error;
    // May be absent: `MendAtStart` also calls this for a missing database, to move a stray
    // write-ahead log out of the way.
    if (fs::exists(fs::symlink_status(path))) fs::rename(path, aside);
    if (fs::exists(path.string() + "-wal", error)) fs::rename(path.string() + "-wal", aside + "-wal");
    fs::remove(path.string() + "-shm", error);
    return aside;
}

void Restore(const fs::path& copy, const fs::path& database) {
    const fs::path draft = database.string() + ".new";
    try {
        fs::copy_file(copy, draft, fs::copy_options::overwrite_existing);
        fs::rename(draft, database);
    } catch (const fs::filesystem_error& error) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        FailToWrite(error.code().value(), database);
    }
}

std::string DamageWords(const Inspection& found) {
    switch (found.state) {
        case EState::Missing: return "was missing";
        case EState::Empty: return "was empty";
        default: return fmt::format("could not be read ({})", found.reason);
    }
}

}  // namespace

// `copy` is made from the member, as the parameter has been moved from by then. This needs
// `database` declared before `copy`.
Safekeeping::Safekeeping(std::filesystem::path database)
    : database(std::move(database)), copy(this->database.parent_path() / "dawnway.previous.sqlite") {}

std::optional<std::string> Safekeeping::MendAtStart() const {
    RequireWritable(database.parent_path(), database);
    const Inspection found = Inspect(database);
    if (found.state == EState::Whole) return std::nullopt;

    const Inspection kept = Inspect(copy);
    if (kept.state != EState::Whole) {
        // A missing or empty database with no copy is a first start. With a copy that is empty or
        // damaged, there may have been progress to lose, so the start is refused.
        const bool isFirstStart = kept.state == EState::Missing && found.state != EState::Damaged;
        if (isFirstStart) return std::nullopt;
        throw StorageError(EStorageFault::Damaged,
                           fmt::format("{} {}, and its copy {} {}. Both are left as they are: move them elsewhere "
                                       "to start afresh",
                                       database.string(), DamageWords(found), copy.string(), DamageWords(kept)));
    }

    std::string words = fmt::format(
        "The game's saved progress {}, so it was brought back from the copy kept at the "
        "end of the last battle or game.",
        DamageWords(found));
    if (found.state != EState::Missing)
        words += fmt::format(" The damaged file was moved to {}.", SetAside(database));
    else
        SetAside(database);
    // Must follow `SetAside`, or the rename would replace the damaged file. If the process dies in
    // between, the next start finds the database missing and the copy whole, and comes here again.
    Restore(copy, database);
    return words;
}

void Safekeeping::KeepCopy() const {
    const fs::path draft = copy.string() + ".new";
    std::error_code ignored;
    fs::remove(draft, ignored);
    try {
        Database::Copy(database.string(), draft.string());
        fs::rename(draft, copy);
    } catch (...) {
        // Takes an error code so that a failed clean-up cannot hide the exception passed on below.
        fs::remove(draft, ignored);
        throw;
    }
}

}  // namespace Server
