#include "backend/api/APIDefines.h"

#include <stdexcept>

#include "engine/core/Text.h"

std::string APIDefines::Format(std::string_view route, std::int64_t id) {
    return Format(route, std::to_string(id));
}

std::string APIDefines::Format(std::string_view route, std::string_view key) {
    if (!IsUsableKey(key)) throw std::invalid_argument("\"" + std::string(key) + "\" cannot be part of a route");
    return Engine::Text::Replace(route, "{0}", Engine::Text::PercentEncode(key));
}
