/// Records: a class lists its fields once, and that list serves JSON in and out, templates and cloning.
///
///     struct Reward { int id = 0; std::string name; static void Describe(Engine::Fields<Reward>& fields); };
///     void Reward::Describe(Engine::Fields<Reward>& fields) { fields.Add("id", &Reward::id).Add("name",
///     &Reward::name); }
///
/// Keys match without regard to case, unknown keys are ignored and missing ones keep their defaults. Null empties an
/// `optional` or a `shared_ptr`, which are written as null when empty; it leaves any other type as it is.
/// A header needs only `template <class T> class Fields;`, which `Fwd.h` has.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Fwd.h"
#include "engine/core/JsonStream.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

namespace Engine {

/// How a type is read: `static void Read(T&, const JsonInput&)`. Optionally also `Write(const T&, JsonOutput&)` and,
/// where assignment would not do for a clone, `Copy(T& to, const T& from)`. Specialise it for a short form of your own.
template <class T>
struct JsonCodec;

template <class T>
void ReadJson(T& value, const JsonInput& in) {
    if (in.IsNull() && !requires { JsonCodec<T>::kReadsNull; }) return;
    JsonCodec<T>::Read(value, in);
}

template <class T>
void WriteJson(const T& value, JsonOutput& out) {
    if constexpr (requires { JsonCodec<T>::Write(value, out); }) {
        JsonCodec<T>::Write(value, out);
    } else {
        out.Null();
    }
}

/// A deep copy of the described fields.
template <class T>
void CopyFields(T& to, const T& from) {
    if constexpr (requires { JsonCodec<T>::Copy(to, from); }) {
        JsonCodec<T>::Copy(to, from);
    } else {
        to = from;
    }
}

namespace Json {

/// Throws `JsonError`. Parse a `shared_ptr<T>` to tell the text "null" from an empty record.
template <class T>
T Parse(std::string_view text, JsonSource source = {}) {
    T value{};
    ReadJson(value, JsonDocument(text, std::move(source)).Root());
    return value;
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    try {
        return Parse<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T>
std::string Write(const T& value) {
    JsonOutput out;
    WriteJson(value, out);
    return out.Take();
}

}  // namespace Json

/// A class's field list with the types erased.
class RecordType {
public:
    void Read(void* record, const JsonInput& in) const;
    /// Reads `in` into the field of that name; false when there is none.
    bool ReadField(void* record, std::string_view name, const JsonInput& in) const;
    void Write(const void* record, JsonOutput& out) const;
    void Copy(void* to, const void* from) const;
    bool HasHandler(std::string_view name) const;
    bool CallHandler(void* record, std::string_view name, const Argument& argument) const;

protected:
    using AnyMember = char RecordType::*;

    struct ValueType {
        void (*read)(void*, const JsonInput&);
        void (*write)(const void*, JsonOutput&);
        void (*copy)(void*, const void*);
    };

    /// Either one member, or all that a base class describes.
    struct Field {
        std::string_view name;
        AnyMember member;
        void* (*locate)(void* record, AnyMember member);
        const ValueType* type;
        const RecordType* base;
    };

    struct Method {
        std::string_view name;
        std::function<void(void*, const Argument&)> call;
    };

    template <class V>
    static constexpr ValueType kValueType{
        [](void* value, const JsonInput& in) { ReadJson(*static_cast<V*>(value), in); },
        [](const void* value, JsonOutput& out) { WriteJson(*static_cast<const V*>(value), out); },
        [](void* to, const void* from) { CopyFields(*static_cast<V*>(to), *static_cast<const V*>(from)); }};

    void AddField(const Field& field);
    void AddMethod(Method method);

private:
    void WriteMembers(const void* record, JsonOutput& out) const;

    std::vector<Field> fields;
    std::vector<Method> methods;
};

template <class T>
const RecordType& RecordTypeOf();

/// What `T::Describe` fills in. A subclass without a `Describe` of its own has its base's.
template <class T>
class Fields : public RecordType {
public:
    template <class V, class Holder>
    Fields& Add(std::string_view name, V Holder::* member) {
        AddField({name, reinterpret_cast<AnyMember>(static_cast<V T::*>(member)), &Locate<V>, &kValueType<V>, nullptr});
        return *this;
    }

    /// A key that is only read, by a method that takes the `JsonInput` and sets other fields from it.
    template <auto Method>
    Fields& Shorthand(std::string_view name) {
        static constexpr ValueType kType{
            [](void* record, const JsonInput& in) { (static_cast<T*>(record)->*Method)(in); },
            [](const void*, JsonOutput& out) { out.Null(); }, [](void*, const void*) {}};
        AddField({name, nullptr, [](void* record, AnyMember) { return record; }, &kType, nullptr});
        return *this;
    }

    /// Takes in the base class's fields and handlers, at this place in the order.
    template <class Base>
    Fields& Inherit() {
        const auto toBase = [](void* record, AnyMember) -> void* {
            return static_cast<Base*>(static_cast<T*>(record));
        };
        AddField({{}, nullptr, toBase, nullptr, &RecordTypeOf<Base>()});
        return *this;
    }

    /// Lets templates and clip events call a method by name. It takes nothing, or one number, truth value or text.
    template <class Result, class Holder, class... Parameter>
    Fields& Handler(std::string_view name, Result (Holder::*method)(Parameter...)) {
        AddMethod({name, [method](void* record, [[maybe_unused]] const Argument& argument) {
                       static_cast<void>(
                           (static_cast<T*>(record)->*method)(Pick<std::decay_t<Parameter>>(argument)...));
                   }});
        return *this;
    }

private:
    template <class V>
    static void* Locate(void* record, AnyMember member) {
        return &(static_cast<T*>(record)->*reinterpret_cast<V T::*>(member));
    }

    template <class V>
    static V Pick(const Argument& argument) {
        if constexpr (std::is_arithmetic_v<V>) {
            return static_cast<V>(argument.number);
        } else {
            return V(argument.text);
        }
    }
};

namespace Detail {

template <class Described>
Described* DescribedBy(void (*)(Fields<Described>&));

}  // namespace Detail

template <class T>
concept Record = requires { Detail::DescribedBy(&T::Describe); };

template <class T>
const RecordType& RecordTypeOf() {
    static const Fields<T> type = [] {
        Fields<T> fields;
        if constexpr (Record<T>) {
            using Described = std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>;
            if constexpr (std::is_same_v<Described, T>) {
                T::Describe(fields);
            } else {
                fields.template Inherit<Described>();
            }
        }
        return fields;
    }();
    return type;
}

}  // namespace Engine

#include "engine/core/JsonCodecs.h"
