/// The status effect that an element inflicts. Durations are in seconds.
#pragma once

#include <string>
#include <utility>

#include "backend/records/BattleSettingRecords.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

class EffectModel : public BaseModelCMS {
public:
    explicit EffectModel(RecordPtr<API::CMS::EffectData> record) : elementEffect(std::move(record)) {}

    std::string ID() const override { return std::to_string(elementEffect->id); }
    float EffectDuration() const { return static_cast<float>(elementEffect->effectDuration); }
    float EffectValue() const { return elementEffect->effectValue; }
    /// The interval between repeated applications; 0 for none.
    float EffectDuration_2() const { return static_cast<float>(elementEffect->effectDuration2); }
    /// The strength of each repeated application.
    float EffectValue_2() const { return elementEffect->effectValue2; }
    float ApplyChance() const { return elementEffect->percentApplyChance; }

private:
    RecordPtr<API::CMS::EffectData> elementEffect;
};

}  // namespace Orbisvale::Data::CMS
