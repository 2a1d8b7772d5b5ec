/// The key-value store, kept in preferences.json in the data folder, which only its owner can read. Beside it lies
/// its last good copy, preferences.json.good: the file as it was last read or written whole, which takes its place
/// when it is found damaged or gone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Preferences {

/// A key that is absent, or holds another type, gives the fallback.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool HasKey(std::string_view key);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);

/// Replaces the file, and then its copy, atomically if anything changed. A failure is logged and leaves the old file.
/// Pausing and quitting save too.
void Save();

enum class EType { Text, Integer, Float };

/// Keys that must hold their type where they are present: a file in which one holds another is damaged. Checks the
/// file at once, even if it has been read already, and only then takes it for the good copy.
void Require(const std::vector<std::pair<std::string, EType>>& types);

/// What became of a damaged or missing file when it was read.
struct Recovery {
    /// Where the damaged file was moved; empty when it was missing or could not be moved.
    std::string setAside;
    /// The good copy took its place. Otherwise the store started empty.
    bool isRestored = false;
};

/// Once: the next call gives nothing.
std::optional<Recovery> TakeRecovery();

}  // namespace Engine::Preferences
