/*
 * Replaces the table with the stages that the backend lists.
 */
#include "content/tables/MapDatas.h"

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS {

Engine::Task<bool> MapDatas::LoadDataFromCMS() {
    // Cleared before the wait, so the table is empty while the reply is on its way.
    datas.clear();
    auto& api = Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
    const auto reply = co_await api.GetAsync<ListMapDataResponse>(APIDefines::MAPS_LIST_API);
    if (!reply || !reply->data || reply->data->items.empty()) co_return false;

    SetRows(reply->data->items);
    co_return true;
}

}  // namespace Orbisvale::Data::CMS
