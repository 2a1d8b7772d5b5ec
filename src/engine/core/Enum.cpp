#include "engine/core/Enum.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Text.h"

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return Text::Replace(Text::Replace(spelled ? spelled.get() : type.name(), "(anonymous namespace)::", ""),
                         "::", ".");
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    return full.substr(full.rfind('.') + 1);
}

// The compiler spells the values as "<EKind::First, EKind::Second, (EKind)2, ...>]", or in braces.
std::vector<std::string> Detail::SplitEnumNames(std::string_view spelled) {
    spelled = spelled.substr(0, spelled.find_last_of(">}"));
    std::vector<std::string> names;
    for (const std::string& value : Text::Split(spelled, ',')) {
        std::string name = value.substr(value.find_last_of(":) <{") + 1);
        const bool isNumber = Text::ParseInt(name).has_value();
        names.push_back(isNumber ? "" : std::move(name));
    }
    return names;
}

std::optional<std::size_t> Detail::FindEnumName(const std::vector<std::string>& names, std::string_view name) {
    for (std::size_t index = 0; index < names.size() && !name.empty(); ++index) {
        if (Text::EqualsIgnoreCase(names[index], name)) return index;
    }
    return std::nullopt;
}

}  // namespace Engine
