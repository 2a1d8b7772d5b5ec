/*
 * Runs each backend request through one pipeline: build it, add a token if asked, send it, then
 * sort the outcome. A failed transfer, a bad HTTP status and an error in the reply's body are
 * handled in that order, and a null reply tells the caller to stop. Secrets are masked before a
 * failure's text goes further.
 */
#include "backend/api/APIService.h"

#include "backend/api/JsonRequest.h"
#include "backend/api/MaskSecrets.h"
#include "backend/api/ServiceAddresses.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"

namespace Tovrin {
namespace {

// A type of its own gives this event its own entry in `Engine::Shared`, which is asked for by
// type.
struct SuccessSignal {
    Engine::Event<> raised;
};

}  // namespace

Engine::Event<>& APIService::Succeeded() {
    return Engine::Shared<SuccessSignal>().raised;
}

std::string APIService::AddressOf(std::string_view route) {
    return Engine::Shared<ServiceAddresses>().api + std::string(route);
}

Engine::Task<APIService::AnyReply> APIService::SendRequest(Call call, ReplyParser parse) {
    if (call.method == "POST" || call.method == "DELETE") {
        Engine::Log::Info("Sending {} request to {}", call.method, call.address);
    }

    Engine::HttpRequest request = JsonRequest(call.method, call.address, std::move(call.body));
    request.timeoutSeconds = kTimeoutSeconds;
    if (call.tokenRequired) co_await AddHeaders(&request);

    // Copied after `AddHeaders`, which may renew the tokens, and before the send, during which a
    // sign-out could drop them. The masking below thus knows the tokens that this request carried.
    const std::vector<std::string> secrets = HeldSecrets();
    Engine::HttpResponse response = co_await Engine::Http::Send(std::move(request));
    if (!response.Ok()) {
        response.body = MaskSecrets(response.body, secrets);  // It is about to be logged, and perhaps shown.
        HandleFailedSend(call, response);
        co_return nullptr;
    }
    if (CheckForHTTPError(call, response)) co_return nullptr;

    // A blank body yields no reply: `Succeeded` is not raised and no dialog appears, even though
    // the transfer went well.
    const AnyReply reply = Engine::Text::IsBlank(response.body) ? nullptr : parse(response.body);
    if (reply && reply->statusCode == 200) Succeeded().Raise();
    if (!reply || !call.handleError) co_return reply;

    if (reply->statusCode != 200) reply->message = MaskSecrets(reply->message, secrets);
    co_return co_await CheckForResponseError(std::move(call), reply, response.status, std::move(response.body))
        ? nullptr
        : reply;
}

Engine::Task<> APIService::AddHeaders(Engine::HttpRequest* request) {
    const Token token = co_await GetAccessToken();
    SetBearer(*request, token.value_or(""));
}

}  // namespace Tovrin
