/*
 * Reads recipes and checks their shape as they are used. RecipeBook parses each file once, keeps
 * the document and notes its fingerprint; a Value is a pointer into such a document with the file
 * and place for its messages. Values hand out further Values with a longer place, so a fault deep
 * inside is still reported exactly. Layers puts a recipe after everything it includes, and
 * FindInLayers searches that list from the back.
 */
#include "bake/core/Recipe.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/core/Files.h"

namespace Bake {
namespace {

// The recipe asked for is at depth 0. One at depth 8 may still be read, but may not include
// anything itself.
constexpr int kDeepestInclude = 8;

}  // namespace

Value::Value(const nlohmann::ordered_json& json, std::string file, std::string place)
    : json(&json), file(std::move(file)), place(std::move(place)) {}

bool Value::IsText() const {
    return json->is_string();
}
bool Value::IsNumber() const {
    return json->is_number();
}
bool Value::IsList() const {
    return json->is_array();
}

float Value::Number() const {
    // The second test refuses numbers that are too large for a float, such as 1e40.
    if (!IsNumber() || !std::isfinite(json->get<float>())) Fail("expected a number");
    return json->get<float>();
}

int Value::Integer(int least, int most) const {
    // The type counts as well as the value: 3.0 is refused. The range is checked as a double,
    // before a huge number could be cut down to an int.
    if (!json->is_number_integer() || json->get<double>() < least || json->get<double>() > most) {
        Fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return json->get<int>();
}

bool Value::Flag() const {
    if (!json->is_boolean()) Fail("expected true or false");
    return json->get<bool>();
}

std::string Value::Text() const {
    if (!IsText()) Fail("expected a text");
    return json->get<std::string>();
}

std::vector<Value> Value::Items(size_t least) const {
    if (!IsList()) Fail("expected a list");
    if (json->size() < least) Fail("expected at least " + std::to_string(least) + " entries");
    std::vector<Value> items;
    // The size of the list so far is the index of the next entry, which gives places such as
    // "/stops/0".
    for (const auto& item : *json) items.emplace_back(item, file, place + "/" + std::to_string(items.size()));
    return items;
}

std::vector<float> Value::Numbers(size_t least, size_t most) const {
    std::vector<float> numbers;
    for (const Value& item : Items(least)) numbers.push_back(item.Number());
    if (numbers.size() > most) Fail("expected at most " + std::to_string(most) + " entries");
    return numbers;
}

std::vector<std::pair<std::string, Value>> Value::Members() const {
    if (!json->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, Value>> members;
    for (auto member = json->begin(); member != json->end(); ++member) {
        members.emplace_back(member.key(), Value(*member, file, place + "/" + member.key()));
    }
    return members;
}

// A key with the value null counts as present; only a key that is not there gives nothing.
std::optional<Value> Value::Find(std::string_view key) const {
    if (!json->is_object()) Fail("expected an object");
    const auto member = json->find(std::string(key));
    if (member == json->end()) return std::nullopt;
    return Value(*member, file, place + "/" + member.key());
}

Value Value::operator[](std::string_view key) const {
    const auto member = Find(key);
    if (!member) Fail("\"" + std::string(key) + "\" is missing");
    return *member;
}

// `absent` stands in for a missing key only. A value of the wrong shape still throws.
float Value::Number(std::string_view key, float absent) const {
    const auto member = Find(key);
    return member ? member->Number() : absent;
}

// The range applies to what the recipe says; `absent` is returned unchecked, so it may lie
// outside.
int Value::Integer(std::string_view key, int absent, int least, int most) const {
    const auto member = Find(key);
    return member ? member->Integer(least, most) : absent;
}

bool Value::Flag(std::string_view key, bool absent) const {
    const auto member = Find(key);
    return member ? member->Flag() : absent;
}

void Value::Allow(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown key");
    }
}

void Value::Fail(std::string_view problem) const {
    throw RecipeError(file + ": " + (place.empty() ? "/" : place) + ": " + std::string(problem));
}

RecipeBook::RecipeBook(std::filesystem::path folder) : folder(std::move(folder)) {}
// Defined here because the header only declares the JSON type, and deleting the documents needs it
// whole.
RecipeBook::~RecipeBook() = default;

Value RecipeBook::Open(const std::string& name) {
    const std::string file = (folder / (name + ".json")).string();
    if (!documents.contains(name)) {
        const auto text = ReadFile(file);
        if (!text) throw RecipeError(file + ": cannot be read");
        try {
            auto document = std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::parse(*text));
            // Reached only if parsing worked, so a broken file leaves no entry behind. Entries are
            // never replaced or removed, which keeps the pointers inside Values good.
            documents[name] = std::move(document);
        } catch (const nlohmann::json::exception& error) {
            throw RecipeError(file + ": " + error.what());
        }
        // Taken from the same text that was parsed, so the receipt matches what was baked even if
        // the file changes meanwhile.
        sources[name] = Fingerprint(*text);
    }
    return {*documents[name], file, ""};
}

Value RecipeBook::Follow(const Value& reference, std::string_view prefix) {
    const std::string name = std::string(prefix) + reference.Text();
    // Checked here, before Open, so that the message names the place of the reference and not the
    // missing file.
    if (!documents.contains(name) && !std::filesystem::is_regular_file(folder / (name + ".json"))) {
        reference.Fail("there is no recipe \"" + name + "\"");
    }
    return Open(name);
}

std::vector<Value> RecipeBook::Layers(const Value& recipe) {
    std::vector<Value> layers;
    CollectLayers(recipe, 0, layers);
    return layers;
}

void RecipeBook::CollectLayers(const Value& recipe, int depth, std::vector<Value>& layers) {
    if (const auto includes = recipe.Find("include")) {
        if (depth == kDeepestInclude) includes->Fail("recipes include each other in a circle");
        // Going down before the recipe itself is added puts it last: if A includes B and C, and B
        // includes D, the layers are D, B, C, A. A recipe included twice appears twice.
        for (const Value& name : includes->Items()) CollectLayers(Follow(name, "shared/"), depth + 1, layers);
    }
    layers.push_back(recipe);
}

std::optional<Value> FindInLayers(const std::vector<Value>& layers, std::string_view key) {
    // From the back, so the recipe's own value wins over those of its includes.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (auto value = layer->Find(key)) return value;
    }
    return std::nullopt;
}

}  // namespace Bake
