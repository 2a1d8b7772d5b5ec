/// The game's services and its local server without any start-up flow, for calling the backend client directly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/account/AccountService.h"
#include "backend/api/APIService.h"
#include "support/game/GameHarness.h"

class ClientHarness : public GameHarness {
public:
    /// With `addresses`, no local server is started.
    explicit ClientHarness(ServiceAddresses addresses = {}, HarnessOptions engine = {});
    /// Leaves the stored session alone: `Api().InitializeAsync()` restores it.
    void Restart() override;

    static Tovrin::APIService& Api();
    AccountService& Accounts();

    // Both throw unless they succeed, and empty the server's request log.
    void SignInAsGuest();
    void SignInWithCode(const std::string& email);
    /// Asks for a code, as a player would a minute after the last, and verifies it.
    AccountService::Outcome EnterCode(const std::string& email, bool linkCurrentGuest);

    /// The server's next answer on that route. Status 0 drops the connection.
    void Script(std::string method, std::string route, int status, std::string body = "");
    /// The paths asked for since the log was last taken, without the uploads of analytics.
    std::vector<std::string> TakePaths();

private:
    void WaitForScene();
};
