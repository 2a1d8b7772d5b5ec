/*
 * Serializes a level step and applies edits to it through a copy, which reaches the record only
 * after both cells have parsed.
 */
#include "content/models/HeroLevelModel.h"

#include "content/models/CellReader.h"
#include "engine/core/Json.h"

namespace Orbisvale::Data::CMS {

std::string HeroLevelModel::CombineDataCellIntoJson() const {
    return Engine::Json::Write(*heroLevelData);
}

void HeroLevelModel::UpdateData(const EditedCells& cells) {
    API::CMS::HeroLevelData level = *heroLevelData;
    CellReader(cells).Read(level.nextLevel, level.neededExp);
    *heroLevelData = level;
}

}  // namespace Orbisvale::Data::CMS
