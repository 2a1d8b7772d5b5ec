#include "engine/platform/Preferences.h"

#include <cmath>
#include <system_error>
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

class PreferenceStore {
public:
    PreferenceStore() {
        if (!Files::Exists(path)) return;
        try {
            const JsonDocument document(Files::Read(path).value_or(""));
            JsonCodec<decltype(values)>::Read(values, document.Root());
        } catch (const JsonError&) {
            values.clear();
            SetAside();
        }
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const T* held = std::get_if<T>(values.Find(key));
        return held ? *held : fallback;
    }

    void Set(std::string_view key, Value value) {
        if (const Value* old = values.Find(key); old && *old == value) return;
        values[std::string(key)] = std::move(value);
        changed = true;
    }

    bool Has(std::string_view key) const { return values.Contains(key); }
    void Delete(std::string_view key) { changed |= values.Remove(key); }

    void Save() {
        if (!changed || !mayWrite) return;
        try {
            Files::ReplaceAtomically(path, Json::Write(values));
            changed = false;
        } catch (const std::system_error& error) {
            Log::Error("The preferences were not saved. {}", error.what());
        }
    }

private:
    /// A damaged file may hold the only copy of a guest's secret, so it is kept for whoever wants to mend it.
    void SetAside() {
        const auto aside = Files::SetAside(path);
        mayWrite = aside.has_value();
        Log::Error("{} is damaged, and {}", path, aside ? "was moved to " + *aside : "will be left alone");
    }

    std::string path = Files::InDataFolder("preferences.json");
    OrderedMap<std::string, Value> values;
    bool changed = false;
    bool mayWrite = true;
};

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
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
    Shared<PreferenceStore>().Set(key, std::isfinite(value) ? value : 0.0f);
}

void Preferences::DeleteKey(std::string_view key) {
    Shared<PreferenceStore>().Delete(key);
}

void Preferences::Save() {
    Shared<PreferenceStore>().Save();
}

}  // namespace Engine
