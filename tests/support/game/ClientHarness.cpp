/*
 * Runs the game on a nearly empty scene and gives tests the API and account services directly,
 * waiting out their asynchronous calls. The sign-in helpers turn a failed outcome into an
 * exception and then drain the server's log, so that TakePaths later reports only what the test
 * caused. Construction and restart both return only once the scene is active.
 */
#include "support/game/ClientHarness.h"

#include "engine/scene/Scenes.h"
#include "framework/services/ServiceLocator.h"

namespace {

constexpr const char* kScene = "EmptyUI";

void RequireSuccess(AccountService::Outcome outcome) {
    if (outcome != AccountService::Outcome::Success) throw std::runtime_error(AccountService::Describe(outcome));
}

}  // namespace

ClientHarness::ClientHarness(ServiceAddresses addresses, HarnessOptions engine)
    : GameHarness({.engine = std::move(engine), .firstScene = kScene, .addresses = std::move(addresses)}) {
    WaitForScene();
}

void ClientHarness::Restart() {
    GameHarness::Restart();
    WaitForScene();
}

Tovrin::APIService& ClientHarness::Api() {
    return Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
}

AccountService& ClientHarness::Accounts() {
    // Looked up on each call, so no reference has to be kept across a Restart.
    return *Await(Tovrin::ServiceLocator::GetSceneServiceAsync<AccountService>());
}

void ClientHarness::SignInAsGuest() {
    RequireSuccess(Await(Accounts().SignInAsGuestAsync()));
    Backend().TakeRequests();
}

void ClientHarness::SignInWithCode(const std::string& email) {
    RequireSuccess(EnterCode(email, /*linkCurrentGuest=*/false));
    Backend().TakeRequests();
}

AccountService::Outcome ClientHarness::EnterCode(const std::string& email, bool linkCurrentGuest) {
    // Moves the calendar just past the minute that must lie between two codes, so calls in a row
    // are not refused.
    SkipCalendar(61);
    RequireSuccess(Await(Accounts().RequestCodeAsync(email)));
    // A failed request throws, but the outcome of the verification is returned, so a test can
    // check a refusal.
    return Await(Accounts().VerifyCodeAsync(email, Backend().LastSignInCode(email), linkCurrentGuest));
}

void ClientHarness::Script(std::string method, std::string route, int status, std::string body) {
    Backend().ScriptReply(std::move(method), std::move(route), {.status = status, .body = std::move(body)});
}

std::vector<std::string> ClientHarness::TakePaths() {
    std::vector<std::string> paths;
    // Taking empties the whole log, so the analytics uploads skipped here are gone as well.
    for (Server::LoggedRequest& request : Backend().TakeRequests()) {
        if (request.path != APIDefines::ANALYTICS_EVENTS_API) paths.push_back(std::move(request.path));
    }
    return paths;
}

void ClientHarness::WaitForScene() {
    if (!RunUntil([] { return Engine::Scenes::ActiveName() == kScene; })) throw std::runtime_error("No scene loaded");
}
