/*
 * Draws one stage marker and passes its clicks to the handler given to Initialize. Without a stage
 * or with a locked one the button is disabled, and only an unlocked stage gets a handler.
 */
#include "home/worldmap/WorldmapItemUI.h"

#include "backend/records/MapRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/AddressableService.h"
#include "framework/ui/UIButtonBase.h"

ENGINE_COMPONENT(WorldmapItemUI);

using namespace Engine;

namespace {

constexpr float kSelectedScale = 1.2f;

}  // namespace

void WorldmapItemUI::Describe(Fields<WorldmapItemUI>& fields) {
    fields.Add("mapName", &WorldmapItemUI::mapName)
        .Add("mapButton", &WorldmapItemUI::mapButton)
        .Add("mapImage", &WorldmapItemUI::mapImage)
        .Add("selectedMark", &WorldmapItemUI::selectedMark);
}

Task<> WorldmapItemUI::Initialize(RecordPtr<MapItem> item, ClickHandler onClickMap, bool isUnlocked) {
    // Returns before mapItem is set, so a fresh marker keeps a null Stage(), by which
    // WorldmapScreen tells filled markers from empty ones.
    if (!item) {
        mapName->SetText("?????");
        co_return mapButton->SetInteractable(false);
    }

    Log::Info("WorldmapItemUI Initialize - mapItem: {}, hasUnlocked: {}", item->mapCode, isUnlocked);
    // From here on read mapItem, as item has been moved from.
    mapItem = std::move(item);
    auto sprite = co_await Tovrin::AddressableService::Load<Sprite>(isUnlocked ? MAP_ON_BUTTON : MAP_OFF_BUTTON);
    mapImage->SetSprite(std::move(sprite));
    hasUnlocked = isUnlocked;
    mapName->SetText(mapItem->name);
    mapButton->SetInteractable(hasUnlocked);
    if (!hasUnlocked) co_return;

    onClickMapItem = std::move(onClickMap);
    mapButton->Bind(this, &WorldmapItemUI::OnClickMapItem);
}

void WorldmapItemUI::OnClickMapItem() {
    // The lock is checked again because arrow navigation calls this directly, past the disabled
    // button.
    if (onClickMapItem && hasUnlocked) onClickMapItem(mapItem, this);
}

void WorldmapItemUI::SetSelected(bool selected) {
    // The scale is set outright, not multiplied, so selecting twice does not grow the marker
    // further.
    GetNode()->SetLocalScale(Vector3(selected ? kSelectedScale : 1));
    selectedMark->SetActive(selected);
}
