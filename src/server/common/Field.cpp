#include "server/common/Field.h"

#include <fmt/format.h>

#include <algorithm>

namespace Server {
namespace {

constexpr std::size_t kMaxDepth = 16;

/// Builds the value as the library's own reader does, refusing deep nesting on the way. The library's callback reader
/// would do the same, but it walks a whole list again after each object in it, which makes a long list take time that
/// grows with the square of its length.
class ShallowBuilder final : public nlohmann::json_sax<Json> {
public:
    ShallowBuilder(Json& result, const std::string& place) : result(result), place(place) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        member = &open.back()->get_ref<Json::object_t&>()[name];  // A repeated key keeps its last value.
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        // Thrown again as the library's own reader would, for `ParseJson` to word.
        if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&error)) throw *syntax;
        if (const auto* range = dynamic_cast<const Json::out_of_range*>(&error)) throw *range;
        throw BadField(place + ": not JSON");
    }

private:
    /// Puts the value where it goes: as the whole, at the end of the open list, or as the member just named.
    Json& Place(Json value) {
        Json* slot = &result;
        if (!open.empty() && open.back()->is_array()) {
            slot = &open.back()->get_ref<Json::array_t&>().emplace_back();
        } else if (!open.empty()) {
            slot = member;
        }
        *slot = std::move(value);
        return *slot;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open.size() >= kMaxDepth) throw BadField(place + ": nested too deeply");
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    Json& result;
    const std::string& place;
    /// The lists and objects that are not yet closed, innermost last. Each lies in the one before it, which does not
    /// grow until it is closed, so the pointers hold.
    std::vector<Json*> open;
    Json* member = nullptr;
};

/// Appends to `path` the keys and positions that lead from `tree` to `target`; false when it is not in there.
bool Trace(const Json& tree, const Json* target, std::string& path) {
    if (&tree == target) return true;
    const std::size_t mark = path.size();
    if (tree.is_object()) {
        for (const auto& [key, member] : tree.get_ref<const Json::object_t&>()) {
            if (path.append("/").append(key); Trace(member, target, path)) return true;
            path.resize(mark);
        }
    } else if (tree.is_array()) {
        for (std::size_t index = 0; index < tree.size(); ++index) {
            if (path.append("/").append(std::to_string(index)); Trace(tree[index], target, path)) return true;
            path.resize(mark);
        }
    }
    return false;
}

/// Frees a tree from its leaves up. The library would first move every value of the tree into a list of its own, which
/// for a long list is a second one as long, in memory that the system has to hand out afresh.
void Dismantle(Json& tree) {
    if (tree.is_array()) {
        for (Json& item : tree) Dismantle(item);
        tree.get_ref<Json::array_t&>().clear();
    } else if (tree.is_object()) {
        for (auto& [key, member] : tree.get_ref<Json::object_t&>()) Dismantle(member);
        tree.get_ref<Json::object_t&>().clear();
    }
}

[[noreturn]] void FailAt(std::string_view text, std::size_t byte, const std::string& place) {
    const auto before = text.substr(0, byte);
    throw BadField(fmt::format("{}: not JSON, from line {} on", place, std::ranges::count(before, '\n') + 1));
}

}  // namespace

Json ParseJson(std::string_view text, const std::string& place) {
    // The library takes a NUL byte for the end of the text. JSON has no place for one, not even inside a text.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) FailAt(text, nul, place);
    Json result;
    ShallowBuilder builder(result, place);
    try {
        Json::sax_parse(text, &builder);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the input, which may hold a secret.
        FailAt(text, error.byte, place);
    } catch (const Json::out_of_range&) {
        throw BadField(place + ": a number is too large");
    }
    return result;
}

ParsedJson::ParsedJson(std::string_view text, std::string place) : place(std::move(place)) {
    try {
        value = ParseJson(text, this->place);
    } catch (const BadField& error) {
        problem = error.what();
    }
}

ParsedJson::~ParsedJson() {
    Dismantle(value);  // No deeper than `kMaxDepth`, so the recursion is safe.
}

Field ParsedJson::Root() const {
    if (!problem.empty()) throw BadField(problem);
    return {value, place};
}

const Json& Field::Object() const {
    if (!value->is_object()) Fail("must be an object");
    return *value;
}

bool Field::Has(std::string_view key) const {
    const auto member = Object().find(key);
    return member != value->end() && !member->is_null();
}

Field Field::operator[](std::string_view key) const {
    const auto member = Object().find(key);
    if (member == value->end() || member->is_null()) Fail(fmt::format("\"{}\" is missing", key));
    return {*member, *this};
}

void Field::AllowOnly(std::span<const std::string_view> keys) const {
    for (const auto& member : Object().items()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) Fail(fmt::format("unknown key \"{}\"", member.key()));
    }
}

std::size_t Field::Count() const {
    if (!IsList()) Fail("must be a list");
    return value->size();
}

std::vector<Field> Field::Items() const {
    if (!IsList()) Fail("must be a list");
    std::vector<Field> items;
    items.reserve(value->size());
    for (const Json& item : *value) items.push_back({item, *this});
    return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
    std::vector<std::pair<std::string, Field>> members;
    for (const auto& [key, member] : Object().get_ref<const Json::object_t&>()) {
        members.emplace_back(key, Field(member, *this));
    }
    return members;
}

std::vector<Field> Field::ItemsOf(std::string_view key) const {
    if (!Has(key)) return {};
    return (*this)[key].Items();
}

std::vector<std::pair<std::string, Field>> Field::MembersOf(std::string_view key) const {
    if (!Has(key)) return {};
    return (*this)[key].Members();
}

const std::string& Field::Text() const {
    if (!value->is_string()) Fail("must be a text");
    return value->get_ref<const std::string&>();
}

const std::string& Field::OneOf(std::initializer_list<std::string_view> choices) const {
    if (std::ranges::find(choices, Text()) == choices.end()) {
        Fail(fmt::format("must be \"{}\"", fmt::join(choices, "\" or \"")));
    }
    return Text();
}

double Field::Number() const {
    if (!value->is_number()) Fail("must be a number");
    return value->get<double>();
}

int Field::Integer(int least, int most) const {
    if (!value->is_number_integer() || Number() < least || Number() > most) {
        Fail(fmt::format("must be a whole number from {} to {}", least, most));
    }
    return value->get<int>();
}

bool Field::Flag() const {
    if (!value->is_boolean()) Fail("must be true or false");
    return value->get<bool>();
}

std::string Field::Place() const {
    std::string path = origin->place;
    return Trace(*origin->document, value, path) ? path : origin->place;
}

void Field::Fail(std::string_view reason) const {
    throw BadField(fmt::format("{}: {}", Place(), reason));
}

}  // namespace Server
