// Requests and replies as the rest of the server sees them, free of the HTTP library.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

inline constexpr std::string_view kApiBase = "games/lumbrixdawnway/v1/";

struct Request {
    std::string method;
    /// Decoded, without the leading slash and the query.
    std::string path;
    /// As sent, with its "?"; empty when there is none.
    std::string queryText;
    std::map<std::string, std::string> query;
    std::string bearer;
    std::string body;
};

struct Reply {
    /// 0 drops the connection.
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

/// Matches a path against a pattern in which "*" stands for one segment. Gives that segment (the last, of several),
/// or the empty text when the pattern has none.
std::optional<std::string> MatchRoute(std::string_view pattern, std::string_view path);

}  // namespace Server
