/*
 * Loads the player's heroes from the backend, and touches the table only once the reply is known
 * to hold a list.
 */
#include "content/tables/HeroDatas.h"

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS {

Engine::Task<bool> HeroDatas::LoadDataFromCMS() {
    auto& api = Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
    const auto reply = co_await api.GetAsync<HeroListResponse>(APIDefines::HEROES_LIST_API);
    if (!reply || !reply->data || !reply->data->items) co_return false;

    SetRows(*reply->data->items);
    // An empty list also counts as delivered, and a later failure does not take the flag back.
    isFilled = true;
    co_return true;
}

}  // namespace Orbisvale::Data::CMS
