/*
 * Talks to the identity service: each call fills a small body record, posts it as JSON and, except
 * for the logout, turns the result into a Reply through ToReply. The Describe functions tie the
 * fields to their JSON names, so renaming a string there changes what is sent or read. Nothing is
 * stored here; keeping the tokens is the caller's task.
 */
#include "backend/account/OrbisvaleAuthClient.h"

#include "backend/api/ServiceAddresses.h"
#include "engine/platform/Device.h"
#include "engine/scene/Application.h"

namespace {

constexpr int kLogoutTimeoutSeconds = 5;

// Paths must begin with a slash, as the identity base is joined to them as it stands.
std::string AddressOf(const char* path) {
    return Engine::Shared<ServiceAddresses>().identity + path;
}

// Sent with a code's verification as the device field: product name, platform and model, separated
// by spaces.
std::string DeviceText() {
    return fmt::format("{} {} {}", Engine::Application::Current().Settings().productName,
                       Engine::Device::PlatformName(), Engine::Device::Model());
}

}  // namespace

void OrbisvaleAuthClient::EmailBody::Describe(Engine::Fields<EmailBody>& fields) {
    fields.Add("email", &EmailBody::Email);
}

void OrbisvaleAuthClient::VerifyBody::Describe(Engine::Fields<VerifyBody>& fields) {
    fields.Add("email", &VerifyBody::Email).Add("code", &VerifyBody::Code).Add("device", &VerifyBody::Device);
}

void OrbisvaleAuthClient::RefreshBody::Describe(Engine::Fields<RefreshBody>& fields) {
    fields.Add("refresh_token", &RefreshBody::RefreshToken);
}

void OrbisvaleAuthClient::TokenUser::Describe(Engine::Fields<TokenUser>& fields) {
    fields.Add("email", &TokenUser::Email);
}

void OrbisvaleAuthClient::Tokens::Describe(Engine::Fields<Tokens>& fields) {
    fields.Add("access_token", &Tokens::AccessToken);
    fields.Add("refresh_token", &Tokens::RefreshToken);
    fields.Add("user", &Tokens::User);
}

void OrbisvaleAuthClient::ErrorBody::Describe(Engine::Fields<ErrorBody>& fields) {
    fields.Add("error", &ErrorBody::Error);
}

Engine::Task<OrbisvaleAuthClient::Reply> OrbisvaleAuthClient::RequestCodeAsync(std::string email) {
    const EmailBody body{std::move(email)};
    const auto result = co_await JsonHttp::SendAsync("POST", AddressOf("/v1/otp/request"), body);
    // A 2xx is enough here, since the tokens only come with the verification; expecting them would
    // turn this success into "server".
    co_return ToReply(result, /*expectTokens=*/false);
}

Engine::Task<OrbisvaleAuthClient::Reply> OrbisvaleAuthClient::VerifyCodeAsync(std::string email, std::string code) {
    const VerifyBody body{std::move(email), std::move(code), DeviceText()};
    const auto result = co_await JsonHttp::SendAsync("POST", AddressOf("/v1/otp/verify"), body);
    co_return ToReply(result, /*expectTokens=*/true);
}

Engine::Task<OrbisvaleAuthClient::Reply> OrbisvaleAuthClient::RefreshAsync(std::string refreshToken) {
    const RefreshBody body{std::move(refreshToken)};
    const auto result = co_await JsonHttp::SendAsync("POST", AddressOf("/v1/token/refresh"), body);
    co_return ToReply(result, /*expectTokens=*/true);
}

Engine::Task<> OrbisvaleAuthClient::LogoutAsync(std::string refreshToken) {
    // Nothing to revoke without a token, as for a guest who never verified a code, so no request
    // is made.
    if (refreshToken.empty()) co_return;
    const RefreshBody body{std::move(refreshToken)};
    co_await JsonHttp::SendAsync("POST", AddressOf("/v1/logout"), body, /*bearer=*/{}, kLogoutTimeoutSeconds);
}

// Sorts a result into no reply, a refusal, or success. A 429 whose body holds "rate_limited" keeps
// that code, while a 500 with an unreadable body becomes "server".
OrbisvaleAuthClient::Reply OrbisvaleAuthClient::ToReply(const JsonHttp::Result& result, bool expectTokens) {
    Reply reply{.Status = result.Status};
    if (result.NetworkError()) {
        reply.Error = "network";
    } else if (!result.Ok()) {
        const auto body = result.As<ErrorBody>();
        reply.Error = body && body->Error ? *body->Error : "server";
    } else if (expectTokens) {
        reply.Tokens = result.As<Tokens>();
        // A 2xx alone does not count when tokens are expected: without an access token the reply
        // is an error, so callers may use Tokens once Ok() holds.
        if (!reply.Tokens || reply.Tokens->AccessToken.empty()) reply.Error = "server";
    }
    return reply;
}
