#include "app/Game.h"

#include "analytics/driver/Analytics.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "framework/services/LogPolicy.h"
#include "framework/services/ServiceLocator.h"

void StartGame(Engine::Application& application, ServiceAddresses addresses, std::string firstScene) {
    Engine::Shared<ServiceAddresses>() = std::move(addresses);
    Engine::OnScreenKeyboard::UseTemplates({.letters = "Kit/Keyboard", .digits = "Kit/DigitKeyboard"});
    application.Start({
        .beforeSplash = {Tovrin::LogPolicy::Apply},
        .beforeFirstScene = {Tovrin::ServiceLocator::Initialize, Analytics::Bootstrap},
        .firstScene = std::move(firstScene),
    });
}
