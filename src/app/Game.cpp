/*
 * Stores what the start was given, then hands the engine the hooks to run before the splash and
 * before the first scene. Analytics is one of the latter, and reads the stored sign-in mode while
 * starting.
 */
#include "app/Game.h"

#include "analytics/driver/Analytics.h"
#include "backend/account/AccountService.h"
#include "battle/controller/BattleEndOutbox.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "framework/services/GamePrefs.h"
#include "framework/services/LogPolicy.h"
#include "framework/services/ServiceLocator.h"
#include "framework/startup/StartNotices.h"

namespace {

/// A sign-in kept under another type would read as none, and make a new player.
void RequireSignInTypes() {
    using enum Engine::Preferences::EType;
    // The keys are built by GamePrefs::Key, so the types are required of the very entries that the
    // account code names.
    Engine::Preferences::Require({{GamePrefs::Key(AccountService::ModeKey), Integer},
                                  {GamePrefs::Key(AccountService::EmailKey), Text},
                                  {GamePrefs::Key(AccountService::RefreshTokenKey), Text},
                                  {GamePrefs::Key(AccountService::GuestSecretKey), Text},
                                  {GamePrefs::Key("AuthToken"), Text}});
}

}  // namespace

void StartGame(Engine::Application& application, ServiceAddresses addresses, std::string firstScene,
               std::string startNotice) {
    // Has to precede the start: Analytics::RouteTemplate, for one, reads the backend's address
    // from this shared object.
    Engine::Shared<ServiceAddresses>() = std::move(addresses);
    if (!startNotice.empty()) Tovrin::StartNotices::Add(std::move(startNotice));
    Engine::OnScreenKeyboard::UseTemplates({.letters = "Kit/Keyboard", .digits = "Kit/DigitKeyboard"});
    // The sign-in types are required in the earlier group, before Analytics::Bootstrap asks for
    // the stored mode.
    application.Start({
        .beforeSplash = {Tovrin::LogPolicy::Apply, RequireSignInTypes},
        .beforeFirstScene = {Tovrin::ServiceLocator::Initialize, Analytics::Bootstrap,
                             Orbisvale::BattleEndOutbox::Watch},
        .firstScene = std::move(firstScene),
    });
}
