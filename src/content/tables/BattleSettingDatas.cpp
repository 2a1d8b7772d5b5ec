/*
 * Requests the battle settings and keeps the reply for other tables to be built from.
 */
#include "content/tables/BattleSettingDatas.h"

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS {

Engine::Task<bool> BattleSettingDatas::LoadDataFromCMS() {
    auto& api = Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
    const auto reply = co_await api.GetAsync<API::CMS::BattleSettingResponse>(APIDefines::BATTLE_SETTING_API);
    // A failed request or a reply without data leaves the settings of an earlier load in place.
    if (!reply || !reply->data) co_return false;

    battleSettingData = reply->data;
    co_return true;
}

}  // namespace Orbisvale::Data::CMS
