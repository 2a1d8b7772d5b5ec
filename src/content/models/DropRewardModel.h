/// Something that an enemy can drop. The texts are its item's, and are empty when the record has no item.
#pragma once

#include <string>
#include <utility>

#include "backend/records/EnemyRecords.h"
#include "content/CMSDataUtils.h"
#include "content/models/BaseModelCMS.h"

namespace Orbisvale::Data::CMS {

class DropRewardModel : public BaseModelCMS {
public:
    explicit DropRewardModel(RecordPtr<Reward> record) : rewardData(std::move(record)) {}

    const RecordPtr<Reward>& RewardData() const { return rewardData; }
    std::string ID() const override { return std::to_string(rewardData->id); }
    /// The key of pickups, item caps and reward reports.
    std::string ItemID() const { return std::to_string(rewardData->itemId); }
    float Rate() const { return rewardData->rate; }
    float ValueMin() const { return rewardData->quantityMin; }
    float ValueMax() const { return rewardData->quantityMax; }

    const std::string& Description() const { return Item().description; }
    const std::string& Name() const { return Item().name; }
    const std::string& Code() const { return Item().code; }
    const std::string& Rarity() const { return Item().rarity; }
    const std::string& ImageURL() const { return Item().imageUrl; }
    /// Not what a pickup goes by: that is `DropItem::GetPickupType`.
    EPickupType Type() const { return CMSDataUtils::ConvertPickupType(Item().type); }

    std::string CombineDataCellIntoJson() const override;
    void UpdateData(const EditedCells& cells) override;

private:
    const DropItem& Item() const;

    RecordPtr<Reward> rewardData;
};

}  // namespace Orbisvale::Data::CMS
