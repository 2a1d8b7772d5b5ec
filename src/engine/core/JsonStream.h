/// JSON at the level of single values, for codecs. Most code wants `Json.h` instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class Node;
class JsonInput;

/// Text that is not JSON, or JSON of the wrong shape. The message names the file, if any, and the place.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Where a document came from.
struct JsonSource {
    std::string file;
    /// Our own files may hold comments, and an unknown or repeated key in them is a mistake; a peer's may be newer.
    bool authored = false;
    /// Set while a template loads.
    std::function<Node*(const JsonInput& reference)> findNode;
};

/// One value of a document. It refers to the value it was taken from, and must not outlive it.
class JsonInput {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Each fails for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t low, std::int64_t high) const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsText() const;
    std::size_t ArraySize() const;
    std::size_t ObjectSize() const;

    /// An array's element or an object's member, by position.
    JsonInput At(std::size_t position) const;
    std::optional<JsonInput> Find(std::string_view name) const;
    /// The name that this value has in its object.
    std::string_view Key() const { return key; }

    std::string Dump() const;
    const JsonSource& Source() const { return *source; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonDocument;

    JsonInput(const void* value, const JsonSource* source) : value(value), source(source) {}
    std::string Place() const;

    const void* value;
    const JsonSource* source;
    const JsonInput* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
};

/// What reading a text of JSON without comments would take, found without reading it: its deepest nesting, and a
/// count of values that is never too low (each comma and each opened bracket counts one).
struct JsonExtent {
    int depth = 0;
    std::size_t values = 0;
};
JsonExtent MeasureJson(std::string_view text);

class JsonDocument {
public:
    /// Throws `JsonError`, also for invalid UTF-8 and for nesting deeper than 128.
    explicit JsonDocument(std::string_view text, JsonSource source = {});

    JsonInput Root() const { return {tree.get(), &source}; }

private:
    JsonSource source;
    std::shared_ptr<const void> tree;
};

/// Writes compact JSON, and places the commas.
class JsonOutput {
public:
    void Null() { Raw("null"); }
    void Bool(bool value) { Raw(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    /// The shortest text that reads back the same, with ".0" on a whole number; null when not finite.
    void Number(float value);
    void Number(double value);
    /// Invalid UTF-8 is replaced.
    void String(std::string_view value);
    void Raw(std::string_view json);

    void Key(std::string_view name);
    void Open(char bracket);
    void Close(char bracket);

    std::string Take() { return std::move(text); }

private:
    std::string text;
    bool needsComma = false;
};

}  // namespace Engine
