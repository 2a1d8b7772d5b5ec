/*
 * Fetches the settings without a token and keeps the reply's record as it came; a failed request
 * leaves those of an earlier load in place.
 */
#include "content/tables/GameSettingsData.h"

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS {

Engine::Task<bool> GameSettingsData::LoadDataFromCMS() {
    auto& api = Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
    const auto reply =
        co_await api.GetAsync<GameSettingsResponse>(APIDefines::GAME_SETTINGS_API, /*tokenRequired=*/false);
    if (!reply) co_return false;

    GameSettings = reply->data;
    co_return true;
}

}  // namespace Orbisvale::Data::CMS
