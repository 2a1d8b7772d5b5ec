#include "server/http/Message.h"

namespace Server {

std::optional<std::string> MatchRoute(std::string_view pattern, std::string_view path) {
    std::string_view argument;
    for (const char expected : pattern) {
        if (expected == '*') {
            argument = path.substr(0, path.find('/'));
            if (argument.empty()) return std::nullopt;
            path.remove_prefix(argument.size());
        } else if (path.starts_with(expected)) {
            path.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    if (!path.empty()) return std::nullopt;
    return std::string(argument);
}

}  // namespace Server
