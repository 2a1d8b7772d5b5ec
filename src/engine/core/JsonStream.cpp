/*
 * Parses JSON text into a tree, hands out its values with their kind and range checked, and writes
 * compact JSON. `JsonDocument` parses once and owns the tree. Each `JsonInput` is a light pointer
 * into it, linked to the input it was taken from, and a failed check climbs those links to name
 * the place. Inputs also point at the document's source, so the document must stay alive and
 * unmoved while they are used. `JsonOutput` is separate: it appends to one string and needs a
 * single flag to place the commas.
 */
#include "engine/core/JsonStream.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using Tree = nlohmann::ordered_json;

// Depth costs stack: `Place` calls itself once per level, and the library's `dump` recurses too.
constexpr int kDeepestNesting = 128;

// The header holds only void pointers and so does not need the library. The cast holds because the
// pointers come from the `Tree` made in `JsonDocument` or from its inner values in `At`.
const Tree& AsTree(const void* value) {
    return *static_cast<const Tree*>(value);
}

std::string InFile(const JsonSource& source, std::string_view problem) {
    return source.file.empty() ? std::string(problem) : fmt::format("{}: {}", source.file, problem);
}

[[noreturn]] void FailForDepth(const JsonSource& source) {
    throw JsonError(InFile(source, fmt::format("the JSON is nested too deeply: more than {} levels", kDeepestNesting)));
}

/// Watches the parser read one of our own files for what it would let through: nesting without end, and a key written
/// twice.
class ParseGuard {
public:
    explicit ParseGuard(const JsonSource& source) : source(source) {}

    bool operator()(int depth, Tree::parse_event_t event, const Tree& parsed) {
        if (depth > kDeepestNesting) FailForDepth(source);
        if (event == Tree::parse_event_t::object_start) keys.emplace_back();
        if (event == Tree::parse_event_t::object_end) keys.pop_back();
        // Each open object has its own set, so {"a": {"a": 1}} passes and {"a": 1, "a": 2} fails.
        // A key event comes only inside an object, so `back()` exists.
        if (event == Tree::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second) {
            throw JsonError(InFile(source, "the key " + parsed.dump() + " stands twice in one object"));
        }
        // False would make the parser drop the value from the tree.
        return true;
    }

private:
    const JsonSource& source;
    std::vector<std::set<std::string>> keys;
};

/// Where the parser would have said a byte stands, for a fault that it cannot see.
std::string PlaceOf(std::string_view text, std::size_t byte) {
    const std::size_t lineStart = text.find_last_of('\n', byte) + 1;  // 0 when there is no line break before it.
    const auto line = std::ranges::count(text.substr(0, byte), '\n') + 1;
    return fmt::format("line {}, column {}", line, byte - lineStart + 1);
}

Tree ParseTree(std::string_view text, const JsonSource& source) {
    // The parser takes a NUL byte for the end of the text and would let whatever follows it through. JSON has no
    // place for one, not even in a text, where it must be written as an escape.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw JsonError(InFile(source, fmt::format("parse error at {}: a NUL byte", PlaceOf(text, nul))));
    }
    // `MeasureJson` does not know comments, and a quote or bracket in one would mislead it. So the
    // depth of these files is watched during the parse.
    if (source.authored) return Tree::parse(text, ParseGuard(source), true, /*ignore_comments=*/true);
    // A watched parser goes through a whole list again after each object in it, so a peer's long list would stall it.
    if (MeasureJson(text).depth > kDeepestNesting) FailForDepth(source);
    return Tree::parse(text);
}

template <class Real>
std::string NumberText(Real value) {
    // Must come first: JSON has no infinity or NaN, and "inf" has neither a point nor an "e", so
    // it would get ".0" below. 3 becomes "3.0", while "1e+20" stays as it is.
    if (!std::isfinite(value)) return "null";
    const std::string text = fmt::format("{}", value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

// One pass without a tree. [1,{"a":2}] starts at 1 and adds one each for "[", "," and "{": 4
// values, depth 2. An empty list counts 2, so the count can be too high.
JsonExtent MeasureJson(std::string_view text) {
    // The first value stands before any comma.
    JsonExtent extent{.values = 1};
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (character == '\\') ++index;
        } else if (character == '[' || character == '{') {
            extent.depth = std::max(extent.depth, ++depth);
            ++extent.values;
        } else if (character == ']' || character == '}') {
            --depth;
        } else if (character == ',') {
            ++extent.values;
        }
    }
    return extent;
}

JsonDocument::JsonDocument(std::string_view text, JsonSource from) : source(std::move(from)) {
    try {
        tree = std::make_shared<Tree>(ParseTree(text, source));
    } catch (const Tree::exception& error) {
        // The parser quotes what it last read, and in a reply that may be a token.
        const std::string_view message = error.what();
        const std::size_t end = source.authored ? message.size() : message.find("; last read");
        // The first "] " ends the library's own prefix, such as "[json.exception.parse_error.101]
        // ", which is dropped. When "; last read" is absent, `end` is npos and the message stays
        // whole. A `JsonError` from `ParseTree` is not caught here and passes unchanged.
        throw JsonError(InFile(source, message.substr(0, end).substr(message.find("] ") + 2)));
    }
}

bool JsonInput::IsNull() const {
    return AsTree(value).is_null();
}

bool JsonInput::IsBool() const {
    return AsTree(value).is_boolean();
}

bool JsonInput::IsNumber() const {
    return AsTree(value).is_number();
}

bool JsonInput::IsText() const {
    return AsTree(value).is_string();
}

bool JsonInput::IsArray() const {
    return AsTree(value).is_array();
}

bool JsonInput::IsObject() const {
    return AsTree(value).is_object();
}

bool JsonInput::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return AsTree(value).get<bool>();
}

// Accepts 3.0 and 1e3 but not 3.5. The double serves only for the whole-number test, since it
// would round integers above 2^53; the result is taken from the tree again.
std::int64_t JsonInput::AsInteger(std::int64_t low, std::int64_t high) const {
    const Tree& tree = AsTree(value);
    const double rough = AsNumber();
    if (rough != std::floor(rough)) Fail("expected a whole number");
    // Checked before any conversion to a signed integer: 2^63 is stored unsigned and would wrap,
    // and casting a double that large is undefined.
    const bool fits = tree.is_number_unsigned() ? tree.get<std::uint64_t>() <= INT64_MAX
                                                : tree.is_number_integer() || std::abs(rough) < 0x1p63;
    if (!fits || tree.get<std::int64_t>() < low || tree.get<std::int64_t>() > high) Fail("the number is out of range");
    return tree.get<std::int64_t>();
}

double JsonInput::AsNumber() const {
    if (!IsNumber()) Fail("expected a number");
    return AsTree(value).get<double>();
}

// Clamped because casting a double beyond the float range is undefined.
float JsonInput::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(AsNumber(), -kLargest, kLargest));
}

// The reference points into the tree, so it lasts as long as the document does, not just this
// input.
const std::string& JsonInput::AsText() const {
    if (!IsText()) Fail("expected a text");
    return AsTree(value).get_ref<const std::string&>();
}

std::size_t JsonInput::ArraySize() const {
    if (!IsArray()) Fail("expected a list");
    return AsTree(value).size();
}

std::size_t JsonInput::ObjectSize() const {
    if (!IsObject()) Fail("expected an object");
    return AsTree(value).size();
}

JsonInput JsonInput::At(std::size_t position) const {
    if (position >= (IsObject() ? ObjectSize() : ArraySize())) Fail("too few elements");
    JsonInput inner(nullptr, source);
    // Ties the result to this input, which must outlive it.
    inner.parent = this;
    inner.index = position;
    if (IsObject()) {
        // The library's ordered object is a vector of pairs, so a position finds its member
        // directly, in the order of the text.
        const auto& member = AsTree(value).get_ref<const Tree::object_t&>().data()[position];
        inner.key = member.first;
        inner.value = &member.second;
    } else {
        inner.value = &AsTree(value)[position];
    }
    return inner;
}

// A linear search that makes an input for each member it passes; an absent name gives nothing, but
// a value that is not an object fails.
std::optional<JsonInput> JsonInput::Find(std::string_view name) const {
    for (std::size_t position = 0; position < ObjectSize(); ++position) {
        if (const JsonInput member = At(position); member.key == name) return member;
    }
    return std::nullopt;
}

std::string JsonInput::Dump() const {
    return AsTree(value).dump();
}

// Built from the root down: the second element of "stages" gives "$", then "$.stages", then
// "$.stages[1]".
std::string JsonInput::Place() const {
    if (!parent) return "$";
    return parent->IsObject() ? fmt::format("{}.{}", parent->Place(), key)
                              : fmt::format("{}[{}]", parent->Place(), index);
}

void JsonInput::Fail(std::string_view problem) const {
    throw JsonError(InFile(*source, fmt::format("{}: {}", Place(), problem)));
}

void JsonOutput::Integer(std::int64_t value) {
    Raw(std::to_string(value));
}

void JsonOutput::Number(float value) {
    Raw(NumberText(value));
}

void JsonOutput::Number(double value) {
    Raw(NumberText(value));
}

void JsonOutput::String(std::string_view value) {
    // The default handler would throw on invalid UTF-8.
    Raw(Tree(value).dump(-1, ' ', false, Tree::error_handler_t::replace));
}

// Values, keys and opening brackets all come through here. `needsComma` means that a finished
// value stands right before, at the same level.
void JsonOutput::Raw(std::string_view json) {
    if (needsComma) text += ',';
    text += json;
    needsComma = true;
}

void JsonOutput::Key(std::string_view name) {
    String(name);
    // The key took the comma, if one was due; its value must not get another.
    text += ':';
    needsComma = false;
}

void JsonOutput::Open(char bracket) {
    Raw({&bracket, 1});
    needsComma = false;
}

// Bypasses `Raw`, as no comma may precede a closing bracket. The closed value then counts as
// finished in the level around it, so no stack is needed. Callers must pair the brackets
// themselves.
void JsonOutput::Close(char bracket) {
    text += bracket;
    needsComma = true;
}

}  // namespace Engine
