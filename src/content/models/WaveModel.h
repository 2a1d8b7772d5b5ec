/// One wave of a stage. Times are in seconds.
#pragma once

#include <optional>
#include <string>

#include "backend/records/MapRecords.h"
#include "content/models/BaseModelCMS.h"
#include "content/models/CountsById.h"

namespace Orbisvale::Data::CMS {

class WaveModel : public BaseModelCMS {
public:
    /// Without `index`, the wave's number is the third part of its code, as in "M1-W-3", or else -1.
    explicit WaveModel(RecordPtr<Wave> record, std::optional<int> index = std::nullopt);

    std::string ID() const override { return std::to_string(wave->id); }
    const std::string& WaveCode() const { return wave->waveCode; }
    int WaveIndex() const { return waveIndex; }
    bool BossFlag() const { return wave->bossFlag; }
    int Duration() const { return wave->duration; }
    /// The share of its enemies still alive at or below which the next wave may start early.
    float EnemyCountRemaining() const { return wave->enemyCountRemaining; }
    float BossSpawnDelay() const { return wave->bossSpawnDelay; }
    bool IsMiniBossWave() const { return wave->isMiniBossWave; }
    bool HasAutoBehavior() const { return wave->hasAutoBehavior; }
    bool HasFixBehavior() const { return wave->hasFixBehavior; }
    int MaxEnemies() const { return wave->maxEnemies; }
    int MaxPolygons() const { return wave->maxPolygons; }

    const CountsById& EnemyDict() const { return enemyDict; }
    /// Whether any of its enemies is.
    bool IsElite() const { return isElite; }
    int TotalEnemyCount() const;

    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    RecordPtr<Wave> wave;
    int waveIndex;
    CountsById enemyDict;
    bool isElite;
};

}  // namespace Orbisvale::Data::CMS
