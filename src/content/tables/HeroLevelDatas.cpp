/*
 * Finds a level's row by its position in the table, and brings a level outside the table to the
 * nearer end.
 */
#include "content/tables/HeroLevelDatas.h"

#include "engine/core/Log.h"

namespace Orbisvale::Data::CMS {

std::shared_ptr<HeroLevelModel> HeroLevelDatas::GetLevelData(int level) const {
    if (datas.empty()) {
        Engine::Log::Error("Requested level {}, but no hero levels are loaded.", level);
        return nullptr;
    }
    if (level < 0) {
        Engine::Log::Warning("Requested level {} is below 0. Returning level 0 data.", level);
        return datas.front();
    }
    // With 10 rows the positions run from 0 to 9, so level 10 gets the row at 9.
    if (level >= std::ssize(datas)) {
        Engine::Log::Warning("Requested level {} exceeds max level {}. Returning max level data.", level,
                             datas.size() - 1);
        return datas.back();
    }
    return datas[level];
}

}  // namespace Orbisvale::Data::CMS
