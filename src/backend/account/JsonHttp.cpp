/*
 * Builds a JSON request, adds the bearer and timeout, and reduces the response to its status and
 * body. Judging the status is left to the caller.
 */
#include "backend/account/JsonHttp.h"

#include "backend/api/JsonRequest.h"

Engine::Task<JsonHttp::Result> JsonHttp::SendAsync(std::string method, std::string url, std::optional<std::string> body,
                                                   std::string bearer, int timeoutSeconds) {
    Engine::HttpRequest request = JsonRequest(std::move(method), std::move(url), std::move(body));
    SetBearer(request, bearer);
    request.timeoutSeconds = timeoutSeconds;

    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    co_return Result{response.status, std::move(response.body)};
}
