/*
 * Translates sign-in results in two steps: the identity service's error codes become outcomes, and
 * outcomes become sentences for the player. What neither step recognises ends as the general
 * server error.
 */
#include "backend/account/AccountService.h"

#include "backend/api/APIService.h"

std::string AccountService::Describe(Outcome outcome) {
    switch (outcome) {
        case Outcome::Success: return "";
        case Outcome::InvalidCode:
            return "That code is wrong or has expired. Check the latest email, or send a new code.";
        case Outcome::InvalidEmail: return "Please enter a valid email address.";
        case Outcome::Cooldown: return "A code was just sent. Please wait a minute before asking for another one.";
        case Outcome::RateLimited: return "Too many attempts. Please try again later.";
        case Outcome::AccountDisabled: return "This account has been disabled. Please contact support.";
        case Outcome::AccountHasPlayer: return "This Orbisvale Account already has a player.";
        case Outcome::AccountRejected:
            return "Your code was accepted, but the game server could not confirm your account. Please try again "
                   "later.";
        case Outcome::NetworkError: return "Unable to reach the server. Please check your connection and try again.";
        case Outcome::DiskFull: return Tovrin::APIService::kDiskFullText;
        // Leaves the switch for the general text below, which also answers a value outside the
        // enumeration.
        case Outcome::ServerError: break;
    }
    return "Something went wrong. Please try again in a moment.";
}

// A reply without an error is a success; otherwise the first matching code decides. For example,
// "cooldown" gives Cooldown.
AccountService::Outcome AccountService::FromAuthError(const OrbisvaleAuthClient::Reply& reply) {
    constexpr std::pair<std::string_view, Outcome> kErrorCodes[] = {
        {"invalid_code", Outcome::InvalidCode},   {"invalid_refresh_token", Outcome::InvalidCode},
        {"invalid_email", Outcome::InvalidEmail}, {"cooldown", Outcome::Cooldown},
        {"rate_limited", Outcome::RateLimited},   {"account_disabled", Outcome::AccountDisabled},
        {"network", Outcome::NetworkError},
    };

    if (reply.Ok()) return Outcome::Success;
    for (const auto& [code, outcome] : kErrorCodes) {
        if (reply.Error == code) return outcome;
    }
    // Reached by codes missing from the table, among them "server", which the client sets for a
    // reply it cannot use.
    return Outcome::ServerError;
}
