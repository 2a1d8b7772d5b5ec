/// The client of the platform's identity service, which signs players in with a one-time code sent by e-mail.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/account/JsonHttp.h"

class OrbisvaleAuthClient {
public:
    struct EmailBody {
        std::string Email;

        static void Describe(Engine::Fields<EmailBody>& fields);
    };

    struct VerifyBody {
        std::string Email;
        std::string Code;
        std::string Device;

        static void Describe(Engine::Fields<VerifyBody>& fields);
    };

    struct RefreshBody {
        std::string RefreshToken;

        static void Describe(Engine::Fields<RefreshBody>& fields);
    };

    struct TokenUser {
        std::optional<std::string> Email;

        static void Describe(Engine::Fields<TokenUser>& fields);
    };

    struct Tokens {
        std::string AccessToken;
        std::string RefreshToken;
        std::shared_ptr<TokenUser> User;

        static void Describe(Engine::Fields<Tokens>& fields);
    };

    struct ErrorBody {
        std::optional<std::string> Error;

        static void Describe(Engine::Fields<ErrorBody>& fields);
    };

    struct Reply {
        /// Present after a successful verification or refresh.
        std::shared_ptr<OrbisvaleAuthClient::Tokens> Tokens;
        /// The service's error code; or "network" for no reply, and "server" for one that cannot be used.
        std::optional<std::string> Error;
        std::int64_t Status = 0;

        bool Ok() const { return !Error; }
    };

    static Engine::Task<Reply> RequestCodeAsync(std::string email);
    static Engine::Task<Reply> VerifyCodeAsync(std::string email, std::string code);
    static Engine::Task<Reply> RefreshAsync(std::string refreshToken);
    /// Waits only briefly and ignores the answer: the player is signed out on this device either way.
    static Engine::Task<> LogoutAsync(std::string refreshToken);

private:
    static Reply ToReply(const JsonHttp::Result& result, bool expectTokens);
};
