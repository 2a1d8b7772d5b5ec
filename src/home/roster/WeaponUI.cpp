/*
 * Lists the weapons of the content table, shows the details of the selected one and asks the
 * backend to equip it. The roster decides which tile counts as equipped, so it has to be set
 * before Show; without it no tile is marked and equipping does nothing. Reload rebuilds all the
 * tiles and selects the equipped weapon, and a tap then moves the selection. After equipping, the
 * roster is fetched again before the reload, so the marks follow what the backend holds.
 */
#include "home/roster/WeaponUI.h"

#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "home/HomeServices.h"
#include "home/roster/RosterContent.h"
#include "home/roster/WeaponItemUI.h"

ENGINE_COMPONENT(WeaponUI);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

namespace {

// Each entry fills the label at the same position in statsTexts, so a new one needs a label too,
// or at throws in ShowStats. The entries must share one member type for the array to compile.
constexpr std::array kShownFactors{&WeaponData::strengthModify, &WeaponData::intelligenceModify,
                                   &WeaponData::criticalRateModify, &WeaponData::criticalFactorModify};

}  // namespace

void WeaponUI::Describe(Fields<WeaponUI>& fields) {
    fields.Add("weaponNameText", &WeaponUI::weaponNameText)
        .Add("stars", &WeaponUI::stars)
        .Add("weaponTraitNameText", &WeaponUI::weaponTraitNameText)
        .Add("weaponUltimateText", &WeaponUI::weaponUltimateText)
        .Add("statsTexts", &WeaponUI::statsTexts)
        .Add("enhanceButton", &WeaponUI::enhanceButton)
        .Add("equipButton", &WeaponUI::equipButton)
        .Add("weaponItemRoot", &WeaponUI::weaponItemRoot)
        .Add("weaponTemplate", &WeaponUI::weaponTemplate)
        .Add("weaponSkillIconLoader", &WeaponUI::weaponSkillIconLoader)
        .Add("weaponIconLoader", &WeaponUI::weaponIconLoader)
        .Add("weaponElementLoader", &WeaponUI::weaponElementLoader);
}

void WeaponUI::OnCreated() {
    equipButton->Bind(this, &WeaponUI::OnButtonEquipClicked, Orbisvale::EButtonSoundType::Positive);
}

Task<> WeaponUI::Show() {
    // This is set before the wait starts, so a Hide during the fetch can still clear it and Reload
    // then leaves the panel hidden.
    isWanted = true;
    return Reload();
}

void WeaponUI::Hide() {
    isWanted = false;
    GetNode()->SetActive(false);
}

Task<> WeaponUI::Reload() {
    // There is no table after a content reload that failed early.
    const auto weapons = Config().WeaponDatas();
    if (!weapons) co_return;
    co_await weapons->LoadDataFromCMS();

    // The equipped weapon is the one selected after a reload, and it cannot be equipped again. A
    // tap on another weapon turns the button on.
    equipButton->SetInteractable(false);
    weaponItemRoot->DestroyChildren();
    for (const auto& row : weapons->Datas()) AddEntry(row->WeaponData());
    // The first star alone stays on. It is read inside the loop, so an empty list does no harm.
    for (const Ref<Image>& star : stars) star->GetNode()->SetActive(star == stars.front());
    // AddEntry has by now replaced the selection with the equipped weapon, if there is one.
    // Otherwise an earlier selection is shown again.
    if (selectedWeaponData) ShowWeapon(*selectedWeaponData);
    GetNode()->SetActive(isWanted);
}

void WeaponUI::AddEntry(const RecordPtr<WeaponData>& weapon) {
    const bool isEquipped = IsEquipped(*weapon);
    const auto entry = weaponTemplate->GetNode()->Instantiate(weaponItemRoot)->GetComponent<WeaponItemUI>();
    entry->GetNode()->SetActive(true);
    // The equipped flag is passed twice, because the equipped tile also starts out as the selected
    // one.
    entry->Initialize(weapon, isEquipped, isEquipped, std::bind_front(&WeaponUI::OnSelectWeapon, this));
    if (!isEquipped) return;

    selectedWeaponData = weapon;
    selectedWeaponItem = entry;
    ShowStats(*weapon, StringUtil::FormatNumberWithComma);
}

bool WeaponUI::IsEquipped(const WeaponData& weapon) const {
    // Ids are compared, so the table and the roster may hold separate records of one weapon. No
    // roster or no equipped weapon gives false.
    return rosterData && rosterData->equippedWeapon && rosterData->equippedWeapon->id == weapon.id;
}

void WeaponUI::ShowWeapon(const WeaponData& weapon) {
    weaponNameText->SetText(weapon.name);
    weaponTraitNameText->SetText(weapon.description);
    weaponIconLoader->Load("Icon/Weapons/" + weapon.code).Forget();
    weaponElementLoader->Load(RosterContent::ElementIcon(weapon.elementId)).Forget();

    const auto ultimate = RosterContent::FindSkill(weapon.skillId);
    // A weapon whose skill has no row gets an empty text and an empty icon address, which clears
    // what the previous weapon showed.
    weaponUltimateText->SetText(ultimate ? ultimate->Description() : "");
    weaponSkillIconLoader->Load(ultimate ? "Icon/SkillsSquare/" + ultimate->SkillCode() : "").Forget();
}

void WeaponUI::ShowStats(const WeaponData& weapon, NumberFormat format) {
    for (std::size_t index = 0; index < kShownFactors.size(); ++index) {
        // At index 2, for example, criticalRateModify is read from the weapon and goes into the
        // third label.
        statsTexts.at(index)->SetText(format(weapon.*kShownFactors[index]));
    }
}

void WeaponUI::OnSelectWeapon(const RecordPtr<WeaponData>& weaponData, const Ref<WeaponItemUI>& weaponItemUI) {
    // The old highlight goes off before the new one comes on. In the other order, tapping the
    // selected tile again would leave it dark.
    if (selectedWeaponItem) selectedWeaponItem->SetSelected(false);
    selectedWeaponData = weaponData;
    selectedWeaponItem = weaponItemUI;
    weaponItemUI->SetSelected(true);

    ShowWeapon(*weaponData);
    // Meant: a tapped weapon's numbers have no fixed decimals.
    ShowStats(*weaponData, Text::FromFloat);
    equipButton->SetInteractable(!IsEquipped(*weaponData));
}

Task<> WeaponUI::OnButtonEquipClicked() {
    if (!selectedWeaponData || !rosterData) co_return;
    const auto reply = co_await Api().PutAsync<RosterResponse>(
        APIDefines::ROSTER_EQUIP_WEAPONS_API, Json::Write(EquipWeaponRequest{.userWeaponId = selectedWeaponData->id}));
    // Without a reply the list, the selection and the roster stay as they were.
    if (!reply) co_return;
    // Reload marks tiles from the roster, so with the old one it would still mark the previous
    // weapon.
    co_await GetRosterData();
    co_await Reload();
}

Task<> WeaponUI::GetRosterData() {
    // A failed fetch keeps the roster already held.
    if (const auto reply = co_await Api().GetAsync<RosterResponse>(APIDefines::ROSTER_API)) rosterData = reply->data;
}
