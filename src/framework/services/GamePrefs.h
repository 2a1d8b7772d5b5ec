/// The game's preferences. Every name gets the product's prefix, and each one written here is remembered in an index,
/// so that signing out removes exactly those. Nothing reaches the disk before `Save`.
#pragma once

#include <string>
#include <string_view>

namespace GamePrefs {

/// The key in the engine's store. What is written there directly survives `ClearGameData`.
std::string Key(std::string_view name);

std::string GetString(std::string_view name, std::string_view defaultValue = {});
int GetInt(std::string_view name, int defaultValue = 0);
float GetFloat(std::string_view name, float defaultValue = 0);

void SetString(std::string_view name, std::string_view value);
void SetInt(std::string_view name, int value);
void SetFloat(std::string_view name, float value);
void DeleteKey(std::string_view name);

void Save();
/// Deletes everything that was written through the setters, but for the name `except`, and saves.
void ClearGameData(std::string_view except = {});

}  // namespace GamePrefs
