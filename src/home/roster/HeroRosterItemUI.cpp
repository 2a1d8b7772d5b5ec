/*
 * Fills one hero card and passes a tap on it to the callback given at initialization, together
 * with the card and its record. The owner then moves the selected mark through `SetSelected`, as
 * the card does not change it on a tap.
 */
#include "home/roster/HeroRosterItemUI.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "home/roster/RosterContent.h"

ENGINE_COMPONENT(HeroRosterItemUI);

using namespace Engine;

void HeroRosterItemUI::Describe(Fields<HeroRosterItemUI>& fields) {
    fields.Add("imageLoader", &HeroRosterItemUI::imageLoader)
        .Add("heroNameText", &HeroRosterItemUI::heroNameText)
        .Add("selectedObject", &HeroRosterItemUI::selectedObject)
        .Add("enrolledObject", &HeroRosterItemUI::enrolledObject)
        .Add("elementLoader", &HeroRosterItemUI::elementLoader)
        .Add("selectButton", &HeroRosterItemUI::selectButton);
}

void HeroRosterItemUI::Initialize(const RecordPtr<HeroData>& heroData, bool isSelected,
                                  SelectCallback onSelectCallback) {
    mHeroData = heroData;
    heroNameText->SetText(heroData->name);
    imageLoader->Load("Icon/HeroFull/" + heroData->code).Forget();
    selectedObject->SetActive(isSelected);
    enrolledObject->SetActive(isSelected);
    // The handler reads `mHeroData` at the time of the tap, not a copy made here. An empty
    // callback makes the tap do nothing.
    selectButton->Bind(this, [this, onSelect = std::move(onSelectCallback)] {
        if (onSelect) onSelect(this, mHeroData);
    });

    Log::Info("Element ID: {}, Element Data: {}", heroData->elementId, RosterContent::ElementName(heroData->elementId));
    elementLoader->Load(RosterContent::ElementIcon(heroData->elementId)).Forget();
}

void HeroRosterItemUI::OnDestroyed() {
    // The handler captured a bare `this`, so it must not stay on the button once the card is gone.
    selectButton->clicked.Clear();
}
