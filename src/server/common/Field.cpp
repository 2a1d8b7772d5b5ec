#include "server/common/Field.h"

#include <fmt/format.h>

#include <algorithm>

namespace Server {
namespace {

constexpr int kMaxDepth = 16;

}  // namespace

Json ParseJson(std::string_view text, const std::string& place) {
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw BadField(place + ": nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the input, which may hold a secret.
        const auto before = text.substr(0, error.byte);
        throw BadField(fmt::format("{}: not JSON, from line {} on", place, std::ranges::count(before, '\n') + 1));
    } catch (const Json::out_of_range&) {
        throw BadField(place + ": a number is too large");
    }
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
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return {*value->find(key), fmt::format("{}/{}", place, key)};
}

void Field::AllowOnly(std::span<const std::string_view> keys) const {
    for (const auto& member : Object().items()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) Fail(fmt::format("unknown key \"{}\"", member.key()));
    }
}

std::vector<Field> Field::Items() const {
    if (!IsList()) Fail("must be a list");
    std::vector<Field> items;
    for (const Json& item : *value) items.emplace_back(item, fmt::format("{}/{}", place, items.size()));
    return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
    std::vector<std::pair<std::string, Field>> members;
    for (const auto& member : Object().items()) {
        members.emplace_back(member.key(), Field(member.value(), fmt::format("{}/{}", place, member.key())));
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

void Field::Fail(std::string_view reason) const {
    throw BadField(fmt::format("{}: {}", place, reason));
}

}  // namespace Server
