/// The key-value store, kept in preferences.json in the data folder, which only its owner can read.
#pragma once

#include <string>
#include <string_view>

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

/// Replaces the file atomically if anything changed. A failure is logged and leaves the old file. Pausing and quitting
/// save too.
void Save();

}  // namespace Engine::Preferences
