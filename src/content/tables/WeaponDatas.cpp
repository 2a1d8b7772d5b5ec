/*
 * Replaces the player's weapons with the backend's list.
 */
#include "content/tables/WeaponDatas.h"

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS {

Engine::Task<bool> WeaponDatas::LoadDataFromCMS() {
    datas.clear();
    // The flag falls together with the rows and before the wait, so it does not vouch for a table
    // that is still being loaded.
    isFilled = false;
    auto& api = Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
    const auto reply = co_await api.GetAsync<ListWeaponResponse>(APIDefines::WEAPON_LIST_API);
    if (!reply || !reply->data || !reply->data->items) co_return false;

    SetRows(*reply->data->items);
    isFilled = true;
    co_return true;
}

}  // namespace Orbisvale::Data::CMS
