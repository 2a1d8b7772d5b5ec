/*
 * Puts the prefix before each name and passes reads and writes on to the engine's preferences. The
 * setters also add the bare name to a set in memory, which is mirrored in the store as one text,
 * and `DeleteKey` takes it out again. `ClearGameData` walks that set to know what to delete.
 */
#include "framework/services/GamePrefs.h"

#include <set>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"

using namespace Engine;

namespace {

constexpr std::string_view kPrefix = "lumbrixdawnway.";
constexpr std::string_view kIndexKey = "lumbrixdawnway.__keys";

/// Read from the store on first use.
struct KeyIndex {
    KeyIndex() {
        for (std::string& name : Text::Split(Preferences::GetString(kIndexKey), '\n')) {
            // Empty pieces are skipped, so an empty index yields no names. The newline is the
            // separator, so a name must not contain one.
            if (!name.empty()) names.insert(std::move(name));
        }
    }

    std::set<std::string> names;
};

std::set<std::string>& LoadIndex() {
    return Shared<KeyIndex>().names;
}

void WriteIndex() {
    Preferences::SetString(kIndexKey, Text::Join({LoadIndex().begin(), LoadIndex().end()}, "\n"));
}

void Remember(std::string_view name) {
    // `second` is true only for a new name, so writing a known preference again does not rewrite
    // the index.
    if (LoadIndex().emplace(name).second) WriteIndex();
}

void Forget(std::string_view name) {
    if (LoadIndex().erase(std::string(name)) > 0) WriteIndex();
}

}  // namespace

namespace GamePrefs {

std::string Key(std::string_view name) {
    return std::string(kPrefix).append(name);
}

std::string GetString(std::string_view name, std::string_view defaultValue) {
    return Preferences::GetString(Key(name), defaultValue);
}

int GetInt(std::string_view name, int defaultValue) {
    return Preferences::GetInt(Key(name), defaultValue);
}

float GetFloat(std::string_view name, float defaultValue) {
    return Preferences::GetFloat(Key(name), defaultValue);
}

void SetString(std::string_view name, std::string_view value) {
    Preferences::SetString(Key(name), value);
    Remember(name);
}

void SetInt(std::string_view name, int value) {
    Preferences::SetInt(Key(name), value);
    Remember(name);
}

void SetFloat(std::string_view name, float value) {
    Preferences::SetFloat(Key(name), value);
    Remember(name);
}

void DeleteKey(std::string_view name) {
    Preferences::DeleteKey(Key(name));
    Forget(name);
}

void Save() {
    Preferences::Save();
}

void ClearGameData(std::string_view except) {
    // The live set is emptied and the loop walks the old names. With a, b and c stored and b
    // excepted, the index is deleted, a and c go, and `Remember` writes a new index holding just
    // b. If the excepted name was never stored, no index is written.
    const auto names = std::exchange(LoadIndex(), {});
    Preferences::DeleteKey(kIndexKey);
    for (const std::string& name : names) {
        if (name == except) {
            Remember(name);
        } else {
            Preferences::DeleteKey(Key(name));
        }
    }
    Save();
}

}  // namespace GamePrefs
