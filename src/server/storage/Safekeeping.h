// The database's previous generation: a whole copy taken after each battle's end, after a player is deleted and at a
// clean exit. A database that is found damaged, empty or gone at start is set aside, and the copy is brought back in
// its place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Server {

class Safekeeping {
public:
    /// The copy lies beside the database.
    explicit Safekeeping(std::filesystem::path database);

    /// Before the database is opened. What was mended, in words for the player; nothing when all was well or this is
    /// a first start. Throws `StorageError` when the start cannot go on: the database is damaged beyond its copy,
    /// was written by a newer build, or its folder cannot be written to.
    std::optional<std::string> MendAtStart() const;

    /// Replaces the copy with the database as its last transaction left it, without holding up its writers. A copy
    /// that cannot be written throws, and leaves the old one whole.
    void KeepCopy() const;

    const std::filesystem::path& CopyPath() const { return copy; }

private:
    std::filesystem::path database;
    std::filesystem::path copy;
};

}  // namespace Server
