/*
 * Words HTTP statuses and judges addresses. Both address checks go through ParseOrigin, which
 * hands the text to curl's URL parser and yields scheme and host, or nothing if the text is
 * malformed; the checks then compare those parts and never search the raw text.
 */
#include "engine/net/HttpText.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

#include <fmt/core.h>

#include "engine/net/Http.h"

namespace Engine {

namespace {

constexpr std::pair<int, std::string_view> kReasons[] = {
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {412, "Precondition Failed"},
    {413, "Payload Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {422, "Unprocessable Entity"},
    {426, "Upgrade Required"},
    {429, "Too Many Requests"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
};

struct Origin {
    std::string scheme;
    std::string host;
};

/// Read by the same parser that would make the request.
std::optional<Origin> ParseOrigin(std::string_view url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    // Curl reads a C string and would stop at a zero byte, judging just the part before it, so
    // such text is refused first.
    const bool wellFormed = url.find('\0') == std::string_view::npos && url.find("://") != std::string_view::npos &&
                            curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
    if (!wellFormed) return std::nullopt;
    const auto piece = [&](CURLUPart which) {
        // Stays null if curl has no such part, which then becomes an empty string.
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
        return std::string(text ? text : "");
    };
    return Origin{piece(CURLUPART_SCHEME), piece(CURLUPART_HOST)};
}

}  // namespace

std::string HttpStatusLine(int status) {
    for (const auto& [code, reason] : kReasons) {
        if (code == status) return fmt::format("HTTP/1.1 {} {}", status, reason);
    }
    // A status missing from the table goes without a phrase, so 418 gives "HTTP/1.1 418".
    return fmt::format("HTTP/1.1 {}", status);
}

bool Http::IsWebAddress(std::string_view url) {
    const auto origin = ParseOrigin(url);
    return origin && (origin->scheme == "http" || origin->scheme == "https");
}

bool Http::IsSecureAddress(std::string_view url) {
    const auto origin = ParseOrigin(url);
    if (!origin) return false;
    // Curl keeps the brackets round an IPv6 host and leaves out the port. The whole host is
    // compared, so a longer name that merely starts with "localhost" does not pass.
    const bool loopback = origin->host == "127.0.0.1" || origin->host == "localhost" || origin->host == "[::1]";
    return origin->scheme == "https" || (origin->scheme == "http" && loopback);
}

}  // namespace Engine
