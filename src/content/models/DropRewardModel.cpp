/*
 * Presents a reward record together with its optional item, and parses edits into copies of both
 * before the shared record is touched.
 */
#include "content/models/DropRewardModel.h"

#include "content/models/CellReader.h"
#include "engine/core/Json.h"

namespace Orbisvale::Data::CMS {

const DropItem& DropRewardModel::Item() const {
    // Static, because callers get references into it that outlive the call.
    static const DropItem kNone;
    return rewardData->item ? *rewardData->item : kNone;
}

std::string DropRewardModel::CombineDataCellIntoJson() const {
    return Engine::Json::Write(*rewardData);
}

void DropRewardModel::UpdateData(const EditedCells& cells) {
    Reward reward = *rewardData;
    CellReader reader(cells);
    reader.Read(reward.itemId, reward.rate, reward.quantityMin, reward.quantityMax);
    DropItem item = Item();
    // An item record is made only when one of its cells was edited, so a reward without an item
    // does not gain an empty one.
    if (reader.Read(item.description, item.name, item.code, item.type, item.rarity, item.imageUrl)) {
        reward.item = MakeRecord(std::move(item));
    }
    *rewardData = std::move(reward);
}

}  // namespace Orbisvale::Data::CMS
