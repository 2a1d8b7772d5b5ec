/*
 * Fills a tile from a weapon record and reports taps on it through a callback, together with the
 * record and the tile itself.
 */
#include "home/roster/WeaponItemUI.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "home/roster/RosterContent.h"

ENGINE_COMPONENT(WeaponItemUI);

void WeaponItemUI::Describe(Engine::Fields<WeaponItemUI>& fields) {
    fields.Add("elementImage", &WeaponItemUI::elementImage)
        .Add("highlightedObject", &WeaponItemUI::highlightedObject)
        .Add("equippedObject", &WeaponItemUI::equippedObject)
        .Add("weaponNameText", &WeaponItemUI::weaponNameText)
        .Add("weaponImage", &WeaponItemUI::weaponImage)
        .Add("selectButton", &WeaponItemUI::selectButton);
}

void WeaponItemUI::Initialize(const RecordPtr<WeaponData>& weapon, bool isEquipped, bool isSelected,
                              SelectCallback onSelectWeaponItem) {
    // The record must not be null, as its fields are read at once. It is kept because the tap
    // handler needs it later.
    weaponData = weapon;
    weaponImage->Load("Icon/Weapons/" + weapon->code).Forget();
    weaponNameText->SetText(weapon->name);
    elementImage->Load(RosterContent::ElementIcon(weapon->elementId)).Forget();
    highlightedObject->SetActive(isSelected);
    equippedObject->SetActive(isEquipped);
    selectButton->Bind(this, [this, onSelect = std::move(onSelectWeaponItem)] {
        // An empty callback is allowed here and makes a tap do nothing. The record is read from
        // the member at the time of the tap.
        if (onSelect) onSelect(weaponData, this);
    });
}
