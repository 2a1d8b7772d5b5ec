/*
 * Fills a row of hero icons and a row of weapon icons from the content tables, and keeps the
 * player's choice in its own fields until it is confirmed. Initialize builds the hero row.
 * Choosing a hero, by a tap or because the session already names one, rebuilds the weapon row, and
 * that may in turn choose the weapon the session names. Only confirming writes to the session
 * state; going back leaves it as it was.
 */
#include "home/roster/HeroScreen.h"

#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/HomeScreen.h"
#include "home/HomeServices.h"
#include "home/roster/RosterContent.h"

ENGINE_COMPONENT(Orbisvale::UI::Screen::HeroScreen);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

namespace Orbisvale::UI::Screen {

namespace {

/// Nothing, and a logged error, when an icon carries anything but a text.
std::optional<std::string> RowIdIn(const std::any& data, std::string_view iconKind) {
    // Without this check the cast below would throw for empty data too, and an icon that merely
    // carries nothing would be logged as an error.
    if (!data.has_value()) return std::nullopt;
    try {
        // The cast accepts exactly a std::string. A number or a character pointer would throw,
        // even if it named the same row.
        return std::any_cast<std::string>(data);
    } catch (const std::bad_any_cast& error) {
        Log::Error("Error parsing data on {} icon clicked!!! {}", iconKind, error.what());
        return std::nullopt;
    }
}

// The node is switched on by the load's callback and not here, so a hidden image stays hidden
// until then. The lambda copies the reference because it can run after this function has returned.
void LoadAndReveal(const Ref<ImageLazyLoader>& image, std::string address) {
    const auto reveal = [image] { image->GetNode()->SetActive(true); };
    image
        ->Load(std::move(address), ImageLazyLoader::LoadType::Internal,
               {.preserveAspect = true, .isUseCache = true, .callback = reveal})
        .Forget();
}

}  // namespace

void HeroScreen::Describe(Fields<HeroScreen>& fields) {
    fields.Add("iconTemplate", &HeroScreen::iconTemplate)
        .Add("heroesIconContainer", &HeroScreen::heroesIconContainer)
        .Add("weaponIconContainer", &HeroScreen::weaponIconContainer)
        .Add("imgPortrait", &HeroScreen::imgPortrait)
        .Add("imgWeapon", &HeroScreen::imgWeapon)
        .Add("imgSkills", &HeroScreen::imgSkills);
    fields.Handler("OnBackButtonClicked", &HeroScreen::OnBackButtonClicked);
    fields.Handler("OnConfirmButtonClicked", &HeroScreen::OnConfirmButtonClicked);
}

// The config and the session state must be set before SetupHeroesIcon, which reads both and may
// run the click handlers straight away.
Task<> HeroScreen::Initialize(std::shared_ptr<IViewModelBase> /*vm*/) {
    uiService = co_await UIService::Get();
    configManager = &Config();
    gameData = &GameData();
    co_await Wait::FixedStep();
    SetupHeroesIcon();
}

void HeroScreen::SetupHeroesIcon() {
    const auto heroes = configManager->HeroDatas();
    if (!heroes) return;
    for (const auto& hero : heroes->Datas()) {
        AddIcon(heroesIconContainer, hero->ID(), "Icon/Heroes/" + hero->Code(), &HeroScreen::OnHeroIconClicked);
        // Row ids are text and the session's id is a number, so 7 matches the row "7" but not
        // "07". The match goes through the same handler as a tap, which also builds the weapon
        // row. With no match the weapon row stays empty until a hero is tapped.
        if (hero->ID() == std::to_string(gameData->SelectedHeroId)) OnHeroIconClicked(hero->ID());
    }
}

void HeroScreen::SetupWeaponsIcon() {
    // The list is emptied before its nodes are destroyed, so it holds no dead icons even when the
    // table is missing and the method returns early. Hero icons need no such list, as they are
    // built once.
    for (const Ref<Node>& icon : std::exchange(weaponIconList, {})) icon->Destroy();
    const auto weapons = configManager->WeaponDatas();
    if (!weapons) return;
    for (const auto& weapon : weapons->Datas()) {
        weaponIconList.push_back(AddIcon(weaponIconContainer, weapon->ID(), "Icon/Weapons/" + weapon->Code(),
                                         &HeroScreen::OnWeaponIconClicked));
        // Each rebuild puts the choice back to the session's weapon if the table has it. With 3 in
        // the session and 5 tapped, tapping a hero makes 3 the choice again.
        if (weapon->ID() == std::to_string(gameData->SelectedWeaponId)) OnWeaponIconClicked(weapon->ID());
    }
}

Ref<Node> HeroScreen::AddIcon(Node* container, std::string rowId, std::string picture, IconHandler onClick) {
    const Ref<Node> icon = iconTemplate->GetNode()->Instantiate(container);
    // Binding the member pointer to this screen leaves a callable that takes just the icon's data,
    // so one method serves both rows. The pointer is raw, so the screen must outlive its icons.
    icon->GetComponent<UIButtonBase>()->Initialize(std::move(rowId), "", std::bind_front(onClick, this));
    const auto loader = icon->FindComponentBelow<ImageLazyLoader>();
    loader->Load(std::move(picture), ImageLazyLoader::LoadType::Internal, {.preserveAspect = true}).Forget();
    icon->SetActive(true);
    return icon;
}

void HeroScreen::OnHeroIconClicked(const std::any& heroData) {
    const auto id = RowIdIn(heroData, "hero");
    // Missing data and an id without a row both end in null, and the earlier choice then stands.
    const auto hero = id ? configManager->HeroDatas()->GetDataByID(*id) : nullptr;
    if (!hero) return;
    currentSelectedHeroID = hero->ID();
    currentSelectedHeroCode = hero->Code();
    LoadAndReveal(imgPortrait, "Portrait/Heroes/" + hero->Code());
    SetupWeaponsIcon();
}

void HeroScreen::OnWeaponIconClicked(const std::any& weaponData) {
    const auto id = RowIdIn(weaponData, "weapon");
    const auto weapon = id ? configManager->WeaponDatas()->GetDataByID(*id) : nullptr;
    if (!weapon) return;
    currentSelectedWeaponID = weapon->ID();
    currentSelectedWeaponCode = weapon->Code();
    LoadAndReveal(imgWeapon, "Icon/Weapons/" + weapon->Code());

    // A skill id of 0 counts as no skill, and the table is not searched for it.
    const int skillId = weapon->WeaponData()->skillId;
    const auto ultimate = skillId != 0 ? RosterContent::FindSkill(skillId) : nullptr;
    if (ultimate) LoadAndReveal(imgSkills.at(0), "Icon/Skills/" + ultimate->FullSkillCode());
}

void HeroScreen::OnConfirmButtonClicked() {
    const auto heroId = Text::ParseInt(currentSelectedHeroID);
    const auto weaponId = Text::ParseInt(currentSelectedWeaponID);
    // A choice not yet made is empty text and gives no number. Both ids are checked before the
    // first write, so the session never receives a hero without a weapon.
    if (!heroId || !weaponId) return;
    gameData->SelectedHeroId = *heroId;
    gameData->SelectedHeroCode = currentSelectedHeroCode;
    gameData->SelectedWeaponId = *weaponId;
    gameData->SelectedWeaponCode = currentSelectedWeaponCode;
    BackToHomeScreen().Forget();
}

// Back and confirm both leave through here. It needs the service that Initialize fetched.
Task<> HeroScreen::BackToHomeScreen() {
    const auto screens = uiService->ScreenManager;
    co_await screens->CreateAndShow<HomeScreen>();
}

}  // namespace Orbisvale::UI::Screen
