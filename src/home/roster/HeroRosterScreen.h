/// The player's heroes: a front page to pick and equip one, and a details page with its story, stats and weapons.
/// What is equipped lives on the backend, where the world map reads it before each battle.
#pragma once

#include <vector>

#include "backend/records/RosterRecords.h"
#include "framework/ui/UIScreenBase.h"

namespace Engine {
class Label;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class HeroDetailsUI;
class HeroRosterItemUI;
class WeaponUI;

class HeroRosterScreen : public UIScreenBase {
public:
    static void Describe(Engine::Fields<HeroRosterScreen>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    /// Without a roster it leads straight back to the home screen.
    Engine::Task<> Show() override;

private:
    /// Whether a reply came.
    Engine::Task<bool> GetRosterData();
    Engine::Task<> ReloadHeroList();
    void UpdateSelectedHero(const Engine::Ref<HeroRosterItemUI>& heroUI, const RecordPtr<HeroData>& heroData);
    void ShowPage(const Engine::Ref<Engine::Node>& page);

    void OnCloseButtonClicked();
    void OnBackButtonClicked() { ShowPage(frontPage); }
    Engine::Task<> OnDetailsButtonClicked();
    Engine::Task<> OnEnrollButtonClicked();

    Engine::Ref<Tovrin::UIButtonBase> closeButton;
    Engine::Ref<Tovrin::UIButtonBase> backButton;
    Engine::Ref<Tovrin::UIButtonBase> detailsButton;
    Engine::Ref<Tovrin::UIButtonBase> enrollButton;
    /// All show the selected hero.
    std::vector<Engine::Ref<Tovrin::ImageLazyLoader>> heroFullLoaders;
    Engine::Ref<Engine::Label> heroName;
    Engine::Ref<Tovrin::ImageLazyLoader> heroElementLoader;
    Engine::Ref<Engine::Node> heroRosterRoot;
    Engine::Ref<HeroRosterItemUI> heroTemplate;
    Engine::Ref<Engine::Node> frontPage;
    Engine::Ref<Engine::Node> detailsPage;
    Engine::Ref<HeroDetailsUI> heroDetailsUI;
    Engine::Ref<WeaponUI> weaponUI;

    Engine::Ref<HeroRosterItemUI> selectedHeroUI;
    RecordPtr<HeroData> selectedHeroData;
    RecordPtr<RosterData> rosterData;
};
