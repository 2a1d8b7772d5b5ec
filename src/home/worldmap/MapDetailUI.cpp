/*
 * Fills the panel for one stage from its map record, the player's progress and a rank.
 * `Initialize` must run first: it stores the record and the level that the dial and the icon rows
 * are then drawn from. Icon addresses are gathered from the boss and the waves, then dealt out to
 * a fixed row of image slots for enemies and another for drops.
 */
#include "home/worldmap/MapDetailUI.h"

#include <algorithm>

#include "backend/records/MapRecords.h"
#include "backend/records/ProgressRecords.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/widgets/AutoScrollText.h"

ENGINE_COMPONENT(MapDetailUI);

using namespace Engine;

namespace {

using Addresses = std::vector<std::string>;

// The search is linear and keeps the order of first appearance, which decides who gets a slot when
// there are too few.
void AddOnce(Addresses& addresses, std::string address) {
    if (std::ranges::find(addresses, address) == addresses.end()) addresses.push_back(std::move(address));
}

/// Slots that are left over are hidden, and addresses that are left over are not shown.
void ShowIcons(const std::vector<Ref<Tovrin::ImageLazyLoader>>& slots, const Addresses& addresses) {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // With five slots and three addresses, slots 0 to 2 are shown and loaded, while 3 and 4
        // are hidden and load nothing.
        slots[index]->GetNode()->SetActive(index < addresses.size());
        if (index < addresses.size()) slots[index]->Load(addresses[index]).Forget();
    }
}

}  // namespace

void MapDetailUI::Describe(Fields<MapDetailUI>& fields) {
    fields.Add("mapNameText", &MapDetailUI::mapNameText)
        .Add("numberLeftText", &MapDetailUI::numberLeftText)
        .Add("numberCenterText", &MapDetailUI::numberCenterText)
        .Add("numberRightText", &MapDetailUI::numberRightText)
        .Add("descriptionText", &MapDetailUI::descriptionText)
        .Add("killCountText", &MapDetailUI::killCountText)
        .Add("rankingText", &MapDetailUI::rankingText)
        .Add("prevDifficultyButton", &MapDetailUI::prevDifficultyButton)
        .Add("nextDifficultyButton", &MapDetailUI::nextDifficultyButton)
        .Add("autoScrollText", &MapDetailUI::autoScrollText)
        .Add("enemyGroup", &MapDetailUI::enemyGroup)
        .Add("newMapText", &MapDetailUI::newMapText)
        .Add("enemyLoaders", &MapDetailUI::enemyLoaders)
        .Add("dropLoaders", &MapDetailUI::dropLoaders);
}

// `item` must not be null, as its name is read unchecked; `detail` may be.
void MapDetailUI::Initialize(RecordPtr<MapItem> item, RecordPtr<MapProgressDetail> detail, int rank) {
    mapItem = std::move(item);
    progressDetail = std::move(detail);
    const MapProgressDetail progress = progressDetail ? *progressDetail : MapProgressDetail{.difficultyLevel = 1};

    mapNameText->SetText(mapItem->name);
    // Set before the dial is drawn, since `ShowLevelDial` reads it.
    currentLevel = progress.difficultyLevel;
    ShowLevelDial();
    descriptionText->SetText(mapItem->description);
    autoScrollText->StartScroll();

    killCountText->SetText(StringUtil::FormatNumberWithComma(progress.killCount));
    rankingText->SetText(StringUtil::GetRankOrdinal(rank));
    // Exactly one of these two is active: the new-map text before the first play, the enemy group
    // after it.
    newMapText->SetActive(!progress.hasPlayedBefore);
    enemyGroup->SetActive(progress.hasPlayedBefore);
    ShowEnemiesAndDrops(progress.bossDefeated);
}

void MapDetailUI::OnEnabled() {
    // The panel can be enabled before it has been given a stage, and then there is no description
    // to scroll.
    if (mapItem) autoScrollText->StartScroll();
}

void MapDetailUI::UpdateRankUI(int newRank) {
    // A rank of zero or less counts as unranked: 12 gives "12" and 0 gives "-".
    rankingText->SetText(newRank > 0 ? std::to_string(newRank) : "-");
}

void MapDetailUI::ShowLevelDial() {
    numberLeftText->SetText(std::to_string(currentLevel < 1 ? mapItem->maxLevel : currentLevel - 1));
    numberCenterText->SetText(std::to_string(currentLevel));
    // The right number wraps round: with a top level of 10, level 9 shows 10 and level 10 shows 1.
    numberRightText->SetText(std::to_string(currentLevel >= mapItem->maxLevel ? 1 : currentLevel + 1));
}

void MapDetailUI::ShowEnemiesAndDrops(bool bossDefeated) {
    Addresses enemies;
    Addresses drops;
    // The boss stays off the panel until it is beaten, and then takes the first slot.
    if (bossDefeated && mapItem->boss) {
        Log::Info("boss code: {}", mapItem->boss->enemyNo);
        enemies.push_back("Icon/Bosses/" + mapItem->boss->enemyNo);
    }
    for (const auto& wave : mapItem->waves) {
        for (const auto& enemy : wave->enemies) {
            // This passes over the boss's rewards as well, so they do not add to the drops.
            if (enemy->isBoss) continue;
            AddOnce(enemies, "Icon/Enemies/" + enemy->enemyNo);
            for (const auto& reward : enemy->rewards) {
                // Without an item code the address would be a bare "Pickup/", which names no
                // picture.
                if (reward->item && !reward->item->code.empty()) AddOnce(drops, "Pickup/" + reward->item->code);
            }
        }
    }
    // Called even with empty lists, which hides the icons left from the stage shown before.
    ShowIcons(enemyLoaders, enemies);
    ShowIcons(dropLoaders, drops);
}
