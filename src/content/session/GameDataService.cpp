/*
 * Holds the player's state for the run, fetches the profile from the backend, and keeps the stored
 * game speed and the engine's time scale in step.
 */
#include "content/session/GameDataService.h"

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data {

GameDataService::GameDataService() {
    Engine::Log::Info("IsMobile = {}", IsMobile ? "True" : "False");
}

Engine::Task<Tovrin::IService*> GameDataService::InitializeAsync() {
    // Goes through the setter so that the field, which starts at 3, and the engine's scale both
    // become 1.
    SetCurrentGameSpeed(1);
    IsInitialized = true;
    return Engine::Task<Tovrin::IService*>::Done(this);
}

Engine::Task<> GameDataService::GetAndUpdateUserData() {
    auto& api = Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
    const auto reply = co_await api.GetAsync<AuthMeResponse>(APIDefines::AUTH_ME_API);
    if (reply && reply->data) UserData = reply->data;
}

void GameDataService::SetCurrentGameSpeed(float speed) {
    // Zero passes and becomes the scale; -1 changes neither value.
    if (speed < 0) return;
    currentGameSpeed = speed;
    Engine::Time::SetScale(speed);
}

}  // namespace Orbisvale::Data
