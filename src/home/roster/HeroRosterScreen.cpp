/*
 * Runs the roster screen: it fetches the player's roster, builds a card for each configured hero,
 * and handles selecting, enrolling and viewing details. `Show` loads the roster before the list,
 * because the list needs the equipped hero to mark its card. Taps and the initial selection both
 * go through `UpdateSelectedHero`, which keeps the selected card and record in step; the enroll
 * and details buttons act on that pair.
 */
#include "home/roster/HeroRosterScreen.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/HomeServices.h"
#include "home/roster/HeroDetailsUI.h"
#include "home/roster/HeroRosterItemUI.h"
#include "home/roster/RosterContent.h"
#include "home/roster/WeaponUI.h"

ENGINE_COMPONENT(HeroRosterScreen);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

void HeroRosterScreen::Describe(Fields<HeroRosterScreen>& fields) {
    fields.Add("closeButton", &HeroRosterScreen::closeButton)
        .Add("backButton", &HeroRosterScreen::backButton)
        .Add("detailsButton", &HeroRosterScreen::detailsButton)
        .Add("enrollButton", &HeroRosterScreen::enrollButton)
        .Add("heroFullLoaders", &HeroRosterScreen::heroFullLoaders)
        .Add("heroName", &HeroRosterScreen::heroName)
        .Add("heroElementLoader", &HeroRosterScreen::heroElementLoader)
        .Add("heroRosterRoot", &HeroRosterScreen::heroRosterRoot)
        .Add("heroTemplate", &HeroRosterScreen::heroTemplate)
        .Add("frontPage", &HeroRosterScreen::frontPage)
        .Add("detailsPage", &HeroRosterScreen::detailsPage)
        .Add("heroDetailsUI", &HeroRosterScreen::heroDetailsUI)
        .Add("weaponUI", &HeroRosterScreen::weaponUI);
}

Task<> HeroRosterScreen::Initialize(std::shared_ptr<IViewModelBase> vm) {
    co_await UIScreenBase::Initialize(std::move(vm));
    closeButton->Bind(this, &HeroRosterScreen::OnCloseButtonClicked);
    detailsButton->Bind(this, &HeroRosterScreen::OnDetailsButtonClicked);
    enrollButton->Bind(this, &HeroRosterScreen::OnEnrollButtonClicked);
    backButton->Bind(this, &HeroRosterScreen::OnBackButtonClicked);
}

Task<> HeroRosterScreen::Show() {
    // Held until the screen is fully shown, then released by hand so that it is gone before the
    // way home starts.
    Loading::Hold overlay;
    ShowPage(frontPage);
    const bool hasRoster = co_await GetRosterData();
    if (hasRoster) co_await ReloadHeroList();
    co_await UIScreenBase::Show();
    overlay.Release();
    // A failed roster request still shows this screen first, without rebuilding the list, and then
    // leaves for the home screen.
    if (!hasRoster) UIService::ShowHomeScreen().Forget();
}

void HeroRosterScreen::ShowPage(const Ref<Node>& page) {
    frontPage->SetActive(page == frontPage);
    detailsPage->SetActive(page == detailsPage);
}

Task<bool> HeroRosterScreen::GetRosterData() {
    const auto reply = co_await Api().GetAsync<RosterResponse>(APIDefines::ROSTER_API);
    // On failure the earlier roster stays, both here and in `weaponUI`.
    if (!reply) co_return false;
    rosterData = reply->data;
    weaponUI->SetRosterData(reply->data);
    co_return true;
}

Task<> HeroRosterScreen::ReloadHeroList() {
    // Cleared before the wait and before the cards are destroyed, so no reference to an old card
    // is left. Until a new selection is made, the enroll and details buttons return at once.
    selectedHeroData = nullptr;
    selectedHeroUI = nullptr;
    co_await Config().ForceLoadDatas();

    heroRosterRoot->DestroyChildren();
    const RecordPtr<HeroData> equipped = rosterData ? rosterData->equippedHero : nullptr;
    const auto heroes = Config().HeroDatas();
    for (const auto& row : heroes->Datas()) {
        const RecordPtr<HeroData>& hero = row->HeroData();
        // Matched by id, since one record comes from the configuration and the other from the
        // roster reply.
        const bool isEquipped = equipped && hero->id == equipped->id;
        const auto entry = heroTemplate->GetNode()->Instantiate(heroRosterRoot)->GetComponent<HeroRosterItemUI>();
        entry->Initialize(hero, isEquipped, std::bind_front(&HeroRosterScreen::UpdateSelectedHero, this));
        entry->GetNode()->SetActive(true);
        if (isEquipped) {
            Log::Info("{}/{}", hero->id, equipped->id);
            // Selects the card as a tap would, which also loads the full pictures. The bracketed
            // name it writes is replaced after the loop.
            UpdateSelectedHero(entry, hero);
        }
    }
    // With no hero equipped, no card is selected and the name and pictures stay as they were.
    if (!equipped) co_return;
    // Meant: only a name that the player has tapped stands in brackets.
    heroName->SetText(equipped->name);
    heroElementLoader->Load(RosterContent::ElementIcon(equipped->elementId)).Forget();
}

void HeroRosterScreen::UpdateSelectedHero(const Ref<HeroRosterItemUI>& heroUI, const RecordPtr<HeroData>& heroData) {
    // A second tap on the selected card reloads nothing. This also holds for the equipped hero's
    // card right after a reload, so its name stays without brackets.
    if (heroUI == selectedHeroUI) return;
    // The previous card is unmarked while the member still refers to it; on the first selection
    // there is none.
    if (selectedHeroUI) selectedHeroUI->SetSelected(false);
    selectedHeroUI = heroUI;
    selectedHeroData = heroData;
    heroUI->SetSelected(true);

    heroName->SetText("[" + heroData->name + "]");
    Log::Info("selected data : {}", heroData->code);
    for (const Ref<ImageLazyLoader>& loader : heroFullLoaders) {
        Log::Info("selected data : {}", heroData->code);
        loader->Load("Icon/HeroFull/" + heroData->code).Forget();
    }
    heroElementLoader->Load(RosterContent::ElementIcon(heroData->elementId)).Forget();
}

Task<> HeroRosterScreen::OnEnrollButtonClicked() {
    if (!selectedHeroData) co_return;
    const auto reply = co_await Api().PutAsync<RosterResponse>(
        APIDefines::ROSTER_CHOOSE_HEROES_API, Json::Write(EquipHeroRequest{.userHeroId = selectedHeroData->id}));
    // The reply only tells whether the change went through; the roster itself is fetched again
    // below. If that fetch fails, the list is rebuilt from the roster already held.
    if (!reply) co_return;
    co_await GetRosterData();
    co_await ReloadHeroList();
}

Task<> HeroRosterScreen::OnDetailsButtonClicked() {
    if (!selectedHeroUI) co_return;
    // Lasts to the end of the coroutine, so it covers the request and goes away whether or not a
    // reply comes.
    const Loading::Hold overlay;
    ShowPage(detailsPage);
    const auto reply = co_await Api().GetAsync<HeroDetailResponse>(
        APIDefines::Format(APIDefines::HERO_DETAIL_API, selectedHeroUI->GetHeroId()));
    // The page has already been switched, so without a reply it keeps what it showed before.
    if (reply) heroDetailsUI->Initialize(reply->data);
}

void HeroRosterScreen::OnCloseButtonClicked() {
    UIService::ShowHomeScreen().Forget();
}
