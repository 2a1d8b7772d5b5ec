/*
 * Builds a request and its authorization separately, since the token may first have to be awaited.
 * `SetBearer` appends its header rather than replacing one, so call it once per request.
 */
#include "backend/api/JsonRequest.h"

Engine::HttpRequest JsonRequest(std::string method, std::string url, std::optional<std::string> body) {
    Engine::HttpRequest request{.method = std::move(method), .url = std::move(url)};
    if (body) {
        request.body = std::move(*body);
        request.headers.emplace_back("Content-Type", "application/json");
    }
    return request;
}

void SetBearer(Engine::HttpRequest& request, std::string_view token) {
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + std::string(token));
}
