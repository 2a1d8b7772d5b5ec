/*
 * Gathers the distinct rewards from all enemies of all waves, and finds the one that stands for
 * Core.
 */
#include "content/tables/DropRewardDatas.h"

#include "engine/core/Text.h"

namespace Orbisvale::Data::CMS {

void DropRewardDatas::LoadRewardData(const RecordList<Wave>& waveData) {
    for (const auto& wave : waveData) {
        for (const auto& enemy : wave->enemies) {
            for (const auto& reward : enemy->rewards) AddData(reward);
        }
    }
}

void DropRewardDatas::AddData(const RecordPtr<Reward>& data) {
    // Rewards with ids 7, 7 and 9 leave two rows.
    if (!GetDataByID(std::to_string(data->id))) datas.push_back(std::make_shared<DropRewardModel>(data));
}

std::optional<std::string> DropRewardDatas::GetCoreRewardId() const {
    for (const auto& reward : datas) {
        // The name alone is not enough: the reward must also be a currency. The first match in
        // load order wins.
        if (Engine::Text::Contains(reward->Name(), "Core") && reward->Type() == EPickupType::Currency)
            return reward->ItemID();
    }
    return std::nullopt;
}

}  // namespace Orbisvale::Data::CMS
