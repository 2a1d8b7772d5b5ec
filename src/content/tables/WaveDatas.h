/// The waves of the chosen stage. The rows are the regular waves, numbered from 1; mini-boss waves are kept apart.
#pragma once

#include <memory>
#include <string>

#include "content/models/WaveModel.h"
#include "content/tables/BaseDataCMS.h"

namespace Orbisvale::Data::CMS {

class WaveDatas : public BaseDataCMS<WaveModel> {
public:
    std::string FileName() const override { return "WaveDatas"; }
    void LoadWaveData(const RecordList<Wave>& waveDatas);

    const Rows<WaveModel>& MiniBossWave() const { return miniBossWave; }
    /// Null when there is none, with an error if the index is negative or past the last wave.
    std::shared_ptr<WaveModel> GetDataByWaveIndex(int waveIndex) const;
    /// Up to `count` regular waves, the last one first.
    Rows<WaveModel> GetLastWaves(int count) const;

private:
    Rows<WaveModel> miniBossWave;
};

}  // namespace Orbisvale::Data::CMS
