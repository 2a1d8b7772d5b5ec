/*
 * Holds the preferences in one shared store, to which the public functions at the end forward. The
 * store reads the JSON file when it is constructed; after that, getters and setters touch only
 * memory until Save writes the file and then its copy. A file that does not parse, or that fails
 * the types Require brings later, goes to Mend, which moves it aside and falls back on the copy or
 * on an empty store. Mend leaves a Recovery behind for TakeRecovery to hand out.
 */
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/Shared.h"
#include "engine/platform/Files.h"

namespace Engine {

namespace {

using Value = std::variant<std::string, int, float>;

}  // namespace

/// A float is always written with a point or an exponent, which is how its type survives the file.
template <>
struct JsonCodec<Value> {
    // The type comes from the spelling of the number: 3 is read as an int, while 3.0 and 1e9 are
    // read as floats.
    static void Read(Value& value, const JsonInput& in) {
        if (in.IsText()) {
            value = in.AsText();
        } else if (in.Dump().find_first_of(".e") != std::string::npos) {
            value = in.AsFloat();
        } else {
            ReadJson(value.emplace<int>(), in);
        }
    }
    static void Write(const Value& value, JsonOutput& out) {
        std::visit([&](const auto& held) { WriteJson(held, out); }, value);
    }
};

namespace {

using Values = OrderedMap<std::string, Value>;

/// Nothing for a file that is missing, unreadable or not whole.
std::optional<Values> ReadWhole(const std::string& path) {
    const auto bytes = Files::Read(path);
    if (!bytes) return std::nullopt;
    try {
        Values values;
        JsonCodec<Values>::Read(values, JsonDocument(*bytes).Root());
        return values;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

class PreferenceStore {
public:
    // With neither file nor copy this is a first start: the store stays empty and reports no
    // recovery. No types are required yet, so here a file is judged only by whether it parses.
    PreferenceStore() {
        const bool isThere = Files::Exists(path);
        std::optional<Values> read = isThere ? ReadWhole(path) : std::nullopt;
        if (read) {
            values = std::move(*read);
        } else if (isThere || Files::Exists(copyPath)) {
            Mend(isThere);
        }
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        // The result is null both for an absent key and for a value of another type, so one test
        // covers both.
        const T* held = std::get_if<T>(values.Find(key));
        return held ? *held : fallback;
    }

    void Set(std::string_view key, Value value) {
        // Variants compare their type first, so replacing the int 1 with the float 1.0 still
        // counts as a change.
        if (const Value* old = values.Find(key); old && *old == value) return;
        values[std::string(key)] = std::move(value);
        changed = true;
    }

    bool Has(std::string_view key) const { return values.Contains(key); }
    void Delete(std::string_view key) { changed |= values.Remove(key); }

    void Save() {
        if (!changed || !mayWrite) return;
        try {
            const std::string text = Json::Write(values);
            // The file goes first. If this throws, the change stays pending for the next Save and
            // the copy still holds the previous good values.
            Files::ReplaceAtomically(path, text);
            changed = false;
            Files::ReplaceAtomically(copyPath, text);
        } catch (const std::system_error& error) {
            Log::Error("The preferences were not saved. {}", error.what());
        }
    }

    void Require(std::vector<std::pair<std::string, Preferences::EType>> types) {
        required = std::move(types);
        if (!IsWhole(values)) return Mend(Files::Exists(path));
        // After a recovery the copy is left as it is: Mend has either just saved it anew or found
        // nothing good to put there.
        if (recovery || !mayWrite || !Files::Exists(path)) return;
        try {
            Files::ReplaceAtomically(copyPath, Json::Write(values));  // What was read is whole.
        } catch (const std::system_error& error) {
            Log::Error("The preferences' copy was not saved. {}", error.what());
        }
    }

    std::optional<Preferences::Recovery> TakeRecovery() { return std::exchange(recovery, std::nullopt); }

private:
    bool IsWhole(const Values& read) const {
        return std::ranges::all_of(required, [&](const auto& entry) {
            const Value* held = read.Find(entry.first);
            // EType must list its types in the order of Value's alternatives. A key required as
            // Integer (1) but stored as 5.0 holds alternative 2, so the file counts as damaged.
            return !held || held->index() == static_cast<std::size_t>(entry.second);
        });
    }

    /// A damaged file may hold the only copy of a guest's secret, so it is kept for whoever wants to mend it. The
    /// good copy, if there is one, takes its place.
    void Mend(bool isThere) {
        Preferences::Recovery mended;
        if (isThere) {
            const auto aside = Files::SetAside(path);
            // When the damaged file cannot be moved, saving is off for the rest of the run, since
            // a save would overwrite it.
            mayWrite = aside.has_value();
            mended.setAside = aside.value_or("");
            Log::Error("{} is damaged, and {}", path, aside ? "was moved to " + *aside : "will be left alone");
        }
        // Values that parsed but failed the required types may still be here.
        values.clear();
        if (auto copy = ReadWhole(copyPath); copy && IsWhole(*copy)) {
            values = std::move(*copy);
            mended.isRestored = true;
            // Save returns early unless something has changed, and the restored values have to be
            // written to the file's old place.
            changed = true;
            Save();
        }
        Log::Error("The preferences {}", mended.isRestored ? "were brought back from " + copyPath : "start empty");
        recovery = mended;
    }

    // Members are initialised in this order, so the path must stay above the copy's path, which is
    // built from it.
    std::string path = Files::InDataFolder("preferences.json");
    std::string copyPath = path + ".good";
    Values values;
    std::vector<std::pair<std::string, Preferences::EType>> required;
    std::optional<Preferences::Recovery> recovery;
    bool changed = false;
    bool mayWrite = true;
};

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback becomes a std::string because the getter looks for exactly the type of its
    // fallback among Value's alternatives.
    return Shared<PreferenceStore>().Get(key, std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Shared<PreferenceStore>().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Shared<PreferenceStore>().Get(key, fallback);
}

bool Preferences::HasKey(std::string_view key) {
    return Shared<PreferenceStore>().Has(key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Shared<PreferenceStore>().Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) {
    Shared<PreferenceStore>().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no way to write NaN or infinity, so either is stored as 0.
    Shared<PreferenceStore>().Set(key, std::isfinite(value) ? value : 0.0f);
}

void Preferences::DeleteKey(std::string_view key) {
    Shared<PreferenceStore>().Delete(key);
}

void Preferences::Save() {
    Shared<PreferenceStore>().Save();
}

void Preferences::Require(const std::vector<std::pair<std::string, EType>>& types) {
    Shared<PreferenceStore>().Require(types);
}

std::optional<Preferences::Recovery> Preferences::TakeRecovery() {
    return Shared<PreferenceStore>().TakeRecovery();
}

}  // namespace Engine
