/// The codecs of the standard and mathematical types. Include `Json.h`, not this.
#pragma once

#include "engine/core/Json.h"

namespace Engine {

template <>
struct JsonCodec<bool> {
    static void Read(bool& value, const JsonInput& in) { value = in.AsBool(); }
    static void Write(bool value, JsonOutput& out) { out.Bool(value); }
};

// `bool` is integral too, but its explicit specialization is chosen before this one, so true and
// false are not taken for numbers.
template <std::integral T>
struct JsonCodec<T> {
    static void Read(T& value, const JsonInput& in) {
        // `AsInteger` takes signed bounds, so the top of a `std::uint64_t` is cut to INT64_MAX.
        // Narrower types keep their own range: a `std::uint8_t` takes 0 to 255, and 256 or -1
        // fails instead of wrapping in the cast.
        constexpr auto kHigh = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(in.AsInteger(std::numeric_limits<T>::min(), static_cast<std::int64_t>(kHigh)));
    }
    static void Write(T value, JsonOutput& out) { out.Integer(static_cast<std::int64_t>(value)); }
};

// Reading clamps instead of failing: 1e300 becomes the largest float. Writing picks the float
// overload of `Number`, so 0.1f comes out as 0.1 and not with the longer digits of its double.
template <>
struct JsonCodec<float> {
    static void Read(float& value, const JsonInput& in) { value = in.AsFloat(); }
    static void Write(float value, JsonOutput& out) { out.Number(value); }
};

template <>
struct JsonCodec<double> {
    static void Read(double& value, const JsonInput& in) { value = in.AsNumber(); }
    static void Write(double value, JsonOutput& out) { out.Number(value); }
};

template <>
struct JsonCodec<std::string> {
    static void Read(std::string& value, const JsonInput& in) { value = in.AsText(); }
    static void Write(const std::string& value, JsonOutput& out) { out.String(value); }
};

template <>
struct JsonCodec<RawJson> {
    static constexpr bool kReadsNull = true;
    static void Read(RawJson& value, const JsonInput& in) { value.text = in.Dump(); }
    // `Raw` checks nothing, so the text must be one whole JSON value, or the output around it
    // breaks.
    static void Write(const RawJson& value, JsonOutput& out) { out.Raw(value.text); }
};

/// Read from a name or a number, written as a number.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(T& value, const JsonInput& in) {
        // An unknown name leaves this empty and fails below. A number is held to the 32-bit range
        // but not compared with the enum's names.
        const std::optional<T> read = in.IsText() ? ParseEnum<T>(in.AsText()) : T(in.AsInteger(INT32_MIN, INT32_MAX));
        if (!read) in.Fail("not a value of " + ShortTypeName(typeid(T)) + ": " + in.Dump());
        value = *read;
    }
    static void Write(T value, JsonOutput& out) { out.Integer(static_cast<std::int64_t>(value)); }
};

template <Record T>
struct JsonCodec<T> {
    static void Read(T& value, const JsonInput& in) { RecordTypeOf<T>().Read(&value, in); }
    static void Write(const T& value, JsonOutput& out) { RecordTypeOf<T>().Write(&value, out); }
    static void Copy(T& to, const T& from) { RecordTypeOf<T>().Copy(&to, &from); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static constexpr bool kReadsNull = true;
    static void Read(std::optional<T>& value, const JsonInput& in) {
        if (in.IsNull()) return value.reset();
        // A value that is there is kept and read over, so an optional map keeps the entries that
        // the JSON does not name. Only an empty optional starts from `T{}`.
        if (!value) value = T{};
        ReadJson(*value, in);
    }
    static void Write(const std::optional<T>& value, JsonOutput& out) { value ? WriteJson(*value, out) : out.Null(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from) {
        // Starts from `T{}` so that nothing of the old value stays. `to` and `from` must be two
        // objects, or this would empty the source as well.
        to.reset();
        if (from) CopyFields(*(to = T{}), *from);
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static constexpr bool kReadsNull = true;
    static void Read(std::shared_ptr<T>& value, const JsonInput& in) {
        // A new object each time, so others who share the old one do not see it change. It is in
        // place before it is read: if `ReadJson` throws, `value` already holds the half-read
        // object.
        value = in.IsNull() ? nullptr : std::make_shared<T>();
        if (value) ReadJson(*value, in);
    }
    static void Write(const std::shared_ptr<T>& value, JsonOutput& out) { value ? WriteJson(*value, out) : out.Null(); }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from) {
        // A deep copy: the two pointers share nothing afterwards. Two pointers to one object
        // therefore become pointers to two objects.
        to = from ? std::make_shared<T>() : nullptr;
        if (to) CopyFields(*to, *from);
    }
};

namespace Detail {

template <class List>
struct ListCodec {
    static void Read(List& list, const JsonInput& in) {
        // Only a list that can be resized, such as a vector, takes its length from the JSON. It is
        // cleared first so that each element is read into a fresh one, not over an old one.
        if constexpr (requires { list.resize(0); }) {
            list.clear();
            list.resize(in.ArraySize());
        }
        // Matters for fixed sizes: three elements for a `std::array` of two fail here, before any
        // is read. A resized list already matches.
        if (in.ArraySize() != list.size()) in.Fail("expected " + std::to_string(list.size()) + " elements");
        for (std::size_t index = 0; index < list.size(); ++index) ReadJson(list[index], in.At(index));
    }
    static void Write(const List& list, JsonOutput& out) {
        out.Open('[');
        for (const auto& element : list) WriteJson(element, out);
        out.Close(']');
    }
    static void Copy(List& to, const List& from) {
        // Old elements are not cleared here, unlike in `Read`; `CopyFields` goes over them. A
        // `std::array` needs no resize, as both sides have the same size by type.
        if constexpr (requires { to.resize(0); }) to.resize(from.size());
        for (std::size_t index = 0; index < to.size(); ++index) CopyFields(to[index], from[index]);
    }
};

}  // namespace Detail

template <class T>
struct JsonCodec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {};

template <class T, std::size_t Size>
struct JsonCodec<std::array<T, Size>> : Detail::ListCodec<std::array<T, Size>> {};

template <class T>
struct JsonCodec<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;

    /// Entries are read over those that are there, so that a file which extends another can change just one.
    static void Read(Map& map, const JsonInput& in) {
        for (std::size_t index = 0; index < in.ObjectSize(); ++index) {
            const JsonInput member = in.At(index);
            // The key is a view into the document, so the map gets its own string. A new key
            // starts from a default value; reading {"b": 3} over {"a": 1, "b": 2} leaves a at 1
            // and sets b to 3.
            ReadJson(map[std::string(member.Key())], member);
        }
    }
    static void Write(const Map& map, JsonOutput& out) {
        out.Open('{');
        for (const auto& [key, value] : map) {
            out.Key(key);
            WriteJson(value, out);
        }
        out.Close('}');
    }
    static void Copy(Map& to, const Map& from) {
        // Unlike `Read`, a copy does not merge: `to` ends with the keys of `from` and no others.
        to.clear();
        for (const auto& [key, value] : from) CopyFields(to[key], value);
    }
};

/// A list of numbers, or one number for every axis.
template <glm::length_t Size>
struct JsonCodec<glm::vec<Size, float>> {
    static void Read(glm::vec<Size, float>& vector, const JsonInput& in) {
        // The number test comes first because `ArraySize` fails for anything but a list. With a
        // `Size` of 3, the number 2 gives (2, 2, 2), [1, 2, 3] gives each axis its own, and [1, 2]
        // fails.
        if (!in.IsNumber() && in.ArraySize() != Size) in.Fail("expected " + std::to_string(Size) + " numbers");
        for (glm::length_t axis = 0; axis < Size; ++axis) vector[axis] = (in.IsNumber() ? in : in.At(axis)).AsFloat();
    }
    static void Write(const glm::vec<Size, float>& vector, JsonOutput& out) {
        out.Open('[');
        for (glm::length_t axis = 0; axis < Size; ++axis) out.Number(vector[axis]);
        out.Close(']');
    }
};

/// Euler angles.
template <>
struct JsonCodec<Quaternion> {
    static void Read(Quaternion& rotation, const JsonInput& in);
};

/// As `Color` says; a name or a hex text may be followed by an alpha, as in "panel/0.8".
template <>
struct JsonCodec<Color> {
    static void Read(Color& color, const JsonInput& in);
};

template <class T>
T ReadAs(const JsonInput& in) {
    // Codecs may read over what is there, so the value starts out empty: a map holds just the
    // entries of `in`.
    T value{};
    ReadJson(value, in);
    return value;
}

}  // namespace Engine
