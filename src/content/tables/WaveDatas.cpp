/*
 * Splits a stage's waves into regular and mini-boss ones, and serves the regular ones by number or
 * from the end.
 */
#include "content/tables/WaveDatas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Orbisvale::Data::CMS {

void WaveDatas::LoadWaveData(const RecordList<Wave>& waveDatas) {
    datas.clear();
    miniBossWave.clear();
    for (const auto& wave : waveDatas) {
        if (wave->isMiniBossWave) {
            miniBossWave.push_back(std::make_shared<WaveModel>(wave));
        } else {
            // The number comes from the size before the push, so mini-boss waves use none up:
            // regular, mini-boss, regular gives 1 and 2.
            datas.push_back(std::make_shared<WaveModel>(wave, static_cast<int>(datas.size()) + 1));
        }
    }
}

std::shared_ptr<WaveModel> WaveDatas::GetDataByWaveIndex(int waveIndex) const {
    if (waveIndex < 0 || waveIndex > std::ssize(datas)) {
        Engine::Log::Error("GetDataByWaveIndex: Wave index {} is out of range.", waveIndex);
        return nullptr;
    }
    const auto found = std::ranges::find(datas, waveIndex, &WaveModel::WaveIndex);
    return found != datas.end() ? *found : nullptr;
}

Rows<WaveModel> WaveDatas::GetLastWaves(int count) const {
    // With 3 waves, a count of 5 gives waves 3, 2 and 1, and a negative count gives none.
    return {datas.rbegin(), datas.rbegin() + std::clamp(count, 0, static_cast<int>(datas.size()))};
}

}  // namespace Orbisvale::Data::CMS
