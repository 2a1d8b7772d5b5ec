/*
 * Loads the player's progress, keeping the whole record and making the rows from its maps.
 */
#include "content/tables/MapUnlockedDatas.h"

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "framework/services/ServiceLocator.h"

namespace Orbisvale::Data::CMS {

Engine::Task<bool> MapUnlockedDatas::LoadDataFromCMS() {
    // Only the rows are emptied here; after a failure `mapProgressData` still holds the record of
    // the last load that succeeded.
    datas.clear();
    auto& api = Tovrin::ServiceLocator::GetPlainService<Tovrin::APIService>();
    const auto reply = co_await api.GetAsync<MapProgressResponse>(APIDefines::MAPS_PROGRESS_API);
    if (!reply || !reply->data) co_return false;

    mapProgressData = reply->data;
    SetRows(mapProgressData->maps);
    co_return true;
}

}  // namespace Orbisvale::Data::CMS
