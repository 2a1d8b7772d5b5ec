// A checked view of one JSON value. Content files and request bodies are both read through it, so that a wrong
// value is always reported with its place.
#pragma once

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Server {

using Json = nlohmann::json;

class BadField : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `BadField` for text that is not all one JSON value, or that nests deeply enough to endanger the stack.
Json ParseJson(std::string_view text, const std::string& place);

/// Does not own its value. Every accessor throws `BadField` when the value is not what was asked for.
///
/// A field knows only its document and where that came from; its own place in it is looked for when it complains.
/// Going into a long list then costs no text for each item, which matters to a request, since it holds up all others.
class Field {
public:
    /// For the whole of a document, which must outlive every field taken from it.
    Field(const Json& document, std::string place)
        : value(&document), origin(std::make_shared<const Origin>(&document, std::move(place))) {}
    Field(Json&&, std::string) = delete;

    /// A null member counts as absent.
    bool Has(std::string_view key) const;
    Field operator[](std::string_view key) const;
    /// Refuses any other member, which would most likely be a misspelt one.
    void AllowOnly(std::span<const std::string_view> keys) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const { AllowOnly({keys.begin(), keys.size()}); }

    bool IsList() const { return value->is_array(); }
    /// The number of items, without the views that `Items` makes.
    std::size_t Count() const;
    std::vector<Field> Items() const;
    std::vector<std::pair<std::string, Field>> Members() const;
    /// The items or members of an optional member.
    std::vector<Field> ItemsOf(std::string_view key) const;
    std::vector<std::pair<std::string, Field>> MembersOf(std::string_view key) const;

    const std::string& Text() const;
    const std::string& OneOf(std::initializer_list<std::string_view> choices) const;
    double Number() const;
    int Integer(int least = 0, int most = std::numeric_limits<int>::max()) const;
    bool Flag() const;
    const Json& Raw() const { return *value; }

    double NumberOr(std::string_view key, double fallback) const { return Has(key) ? (*this)[key].Number() : fallback; }
    int IntegerOr(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Integer() : fallback; }
    bool IsSet(std::string_view key) const { return Has(key) && (*this)[key].Flag(); }

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Origin {
        const Json* document;
        std::string place;
    };

    Field(const Json& value, const Field& parent) : value(&value), origin(parent.origin) {}
    const Json& Object() const;
    /// As "body/events/3": the document's place, then the keys and positions that lead here.
    std::string Place() const;

    const Json* value;
    std::shared_ptr<const Origin> origin;
};

/// A document read ahead of its use, as a request's body is read before the request waits for its turn: the value,
/// or the complaint that asking for it raises.
class ParsedJson {
public:
    ParsedJson(std::string_view text, std::string place);
    ParsedJson(const ParsedJson&) = delete;
    ParsedJson& operator=(const ParsedJson&) = delete;
    ~ParsedJson();

    /// Throws `BadField` when the text was not JSON.
    Field Root() const;

private:
    Json value;
    std::string place;
    std::string problem;
};

}  // namespace Server
