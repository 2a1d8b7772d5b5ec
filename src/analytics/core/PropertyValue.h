// What callers attach to an event: `{{"tab", code}, {"package_id", 7}}`.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Lumbrix::Analytics {

/// The host defines this, with `static std::string Of(E)`, to have enum values recorded by name.
template <class E>
struct EnumValueName;

/// A text, a truth value, an integer or a floating-point number. Anything converts to it; what has no such form (null,
/// a list, an object, an integer beyond 63 bits) becomes the empty value, which sanitising drops.
class PropertyValue {
public:
    using Storage = std::variant<std::monostate, std::string, bool, std::int64_t, double>;

    PropertyValue() = default;
    template <class T>
    PropertyValue(const T& value) : stored(Convert(value)) {}

    const Storage& Stored() const { return stored; }
    bool operator==(const PropertyValue&) const = default;

private:
    template <class T>
    static Storage Convert(const std::optional<T>& value) {
        return value ? Convert(*value) : Storage{};
    }

    template <class T>
    static Storage Convert(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (std::same_as<T, bool>) {
            return value;
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::signed_integral<T>) {
            return std::int64_t{value};
        } else if constexpr (std::unsigned_integral<T>) {
            const bool fits = std::uint64_t{value} <= std::numeric_limits<std::int64_t>::max();
            return fits ? Storage{static_cast<std::int64_t>(value)} : Storage{};
        } else if constexpr (std::floating_point<T>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_enum_v<T>) {
            return EnumValueName<T>::Of(value);
        } else if constexpr (std::is_pointer_v<T> && std::convertible_to<T, std::string_view>) {
            return value ? Storage{std::string(value)} : Storage{};
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return {};
        }
    }

    Storage stored;
};

/// Ordered by key, byte for byte, which is the order in which properties are kept and written.
using PropertyMap = std::map<std::string, PropertyValue, std::less<>>;

}  // namespace Lumbrix::Analytics
