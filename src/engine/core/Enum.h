/// The names of types and of enum values, as the compiler knows them, so that nobody keeps a second list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

/// "Tovrin.AddressableService", and "AddressableService".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

namespace Detail {

inline constexpr std::size_t kNamedEnumValues = 100;

template <auto... Values>
const char* SpellOut() {
    return __PRETTY_FUNCTION__;
}

std::vector<std::string> SplitEnumNames(std::string_view spelled);
std::optional<std::size_t> FindEnumName(const std::vector<std::string>& names, std::string_view name);

/// Indexed by value; empty where no value has that number.
template <class E>
const std::vector<std::string>& EnumNames() {
    static const auto names = []<std::size_t... Index>(std::index_sequence<Index...>) {
        return SplitEnumNames(SpellOut<static_cast<E>(Index)...>());
    }(std::make_index_sequence<kNamedEnumValues>());
    return names;
}

}  // namespace Detail

/// For an `enum class` with values in 0..99. A value without a name gives its number.
template <class E>
std::string EnumName(E value) {
    const auto& names = Detail::EnumNames<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() && !names[index].empty() ? names[index] : std::to_string(static_cast<int>(value));
}

/// Without regard to case.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto index = Detail::FindEnumName(Detail::EnumNames<E>(), name);
    return index ? std::optional(static_cast<E>(*index)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    const auto& names = Detail::EnumNames<E>();
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (!names[index].empty()) values.push_back(static_cast<E>(index));
    }
    return values;
}

}  // namespace Engine
