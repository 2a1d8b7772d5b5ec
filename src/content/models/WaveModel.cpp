/*
 * Derives a wave's number, enemy counts and elite flag from its record at construction, and
 * applies edited cells to that record.
 */
#include "content/models/WaveModel.h"

#include <algorithm>

#include "content/models/CellReader.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace Orbisvale::Data::CMS {

namespace {

int IndexInCode(std::string_view waveCode) {
    const auto parts = Engine::Text::Split(waveCode, '-');
    // "M1-W-3" gives 3, "M1-W" has too few parts and gives -1, and a fourth part would be ignored.
    return parts.size() >= 3 ? Engine::Text::ParseInt(parts[2]).value_or(-1) : -1;
}

}  // namespace

// The other members are computed from `wave`, so it must stay declared first. The enemy entries
// must not be null.
WaveModel::WaveModel(RecordPtr<Wave> record, std::optional<int> index)
    : wave(std::move(record)),
      waveIndex(index.value_or(IndexInCode(wave->waveCode))),
      enemyDict(CollectCounts(wave->enemies, &Enemy::enemyId, &Enemy::amount)),
      isElite(std::ranges::any_of(wave->enemies, [](const auto& enemy) { return enemy->isElite; })) {}

int WaveModel::TotalEnemyCount() const {
    int total = 0;
    // Adds up the counts gathered at construction: amounts of 5 and 3 give 8, and no enemies give
    // 0.
    for (const auto& [enemyId, amount] : enemyDict) total += amount;
    return total;
}

std::string WaveModel::CombineDataCellIntoJson() const {
    return Engine::Json::Write(*wave);
}

void WaveModel::UpdateData(const EditedCells& cells) {
    Wave edited = *wave;
    CellReader reader(cells);
    // Cells are taken in sequence, so these reads must keep the order of the edited columns.
    reader.Read(edited.waveCode, edited.bossFlag, edited.duration, edited.enemyCountRemaining, edited.bossSpawnDelay);
    reader.Read(edited.isMiniBossWave, edited.hasAutoBehavior, edited.hasFixBehavior);
    reader.Read(edited.maxEnemies, edited.maxPolygons);
    reader.ReadEnemyCounts(edited.enemies);
    *wave = std::move(edited);
}

}  // namespace Orbisvale::Data::CMS
