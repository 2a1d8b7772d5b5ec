// Reading recipes: JSON values that remember where they were written, so that every complaint names a file and a place.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Bake {

/// A fault in a recipe. The message starts with the file and the place in it.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a recipe. Asking for a shape that it does not have throws `RecipeError`.
/// It is valid for as long as the `RecipeBook` that it came from.
class Value {
public:
    Value(const nlohmann::ordered_json& json, std::string file, std::string place);

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;

    float Number() const;
    int Integer(int least, int most) const;
    bool Flag() const;
    std::string Text() const;
    std::vector<Value> Items(size_t least = 0) const;
    std::vector<float> Numbers(size_t least, size_t most) const;
    /// In the order written.
    std::vector<std::pair<std::string, Value>> Members() const;

    std::optional<Value> Find(std::string_view key) const;
    Value operator[](std::string_view key) const;
    float Number(std::string_view key, float absent) const;
    int Integer(std::string_view key, int absent, int least, int most) const;
    bool Flag(std::string_view key, bool absent) const;

    /// Rejects any other key, since a misspelt one would otherwise do nothing in silence.
    void Allow(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    const nlohmann::ordered_json* json;
    std::string file;
    std::string place;
};

/// The recipes that one output is made from. Whatever is opened here becomes a dependency of that output.
class RecipeBook {
public:
    explicit RecipeBook(std::filesystem::path folder);
    ~RecipeBook();

    /// `name` is a path under the recipes folder without ".json", such as "models/Heroes/H01".
    Value Open(const std::string& name);
    /// Opens the recipe whose name is `prefix` and the text of `reference`; a missing one is the reference's fault.
    Value Follow(const Value& reference, std::string_view prefix);
    /// The recipes under "shared/" that `recipe` lists as "include", theirs first, and last `recipe` itself.
    /// By convention a later layer overrides an earlier one.
    std::vector<Value> Layers(const Value& recipe);

    /// The name and the fingerprint of each recipe opened so far.
    const std::map<std::string, std::string>& Sources() const { return sources; }

private:
    void CollectLayers(const Value& recipe, int depth, std::vector<Value>& layers);

    std::filesystem::path folder;
    std::map<std::string, std::unique_ptr<nlohmann::ordered_json>> documents;
    std::map<std::string, std::string> sources;
};

/// The value of `key` in the last layer that has one.
std::optional<Value> FindInLayers(const std::vector<Value>& layers, std::string_view key);

}  // namespace Bake
