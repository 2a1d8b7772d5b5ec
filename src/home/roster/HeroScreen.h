/// Picks a hero and a weapon from the content tables into the session state, without the backend's roster. The game's
/// menus lead to `HeroRosterScreen` instead.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "framework/ui/UIScreenBase.h"

class UIService;

namespace Orbisvale::Data {
class ConfigManager;
class GameDataService;
}  // namespace Orbisvale::Data
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

namespace Orbisvale::UI::Screen {

class HeroScreen : public UIScreenBase {
public:
    static void Describe(Engine::Fields<HeroScreen>& fields);

    /// Binds no view model.
    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;

    // The template binds these two.
    void OnBackButtonClicked() { BackToHomeScreen().Forget(); }
    /// Does nothing until both a hero and a weapon are chosen.
    void OnConfirmButtonClicked();

private:
    /// Given an icon's data: the id of its row, as text.
    using IconHandler = void (HeroScreen::*)(const std::any&);

    void SetupHeroesIcon();
    void SetupWeaponsIcon();
    Engine::Ref<Engine::Node> AddIcon(Engine::Node* container, std::string rowId, std::string picture,
                                      IconHandler onClick);
    void OnHeroIconClicked(const std::any& heroData);
    void OnWeaponIconClicked(const std::any& weaponData);
    Engine::Task<> BackToHomeScreen();

    /// Has an `ImageLazyLoader` on its node or below.
    Engine::Ref<Tovrin::UIButtonBase> iconTemplate;
    Engine::Ref<Engine::Node> heroesIconContainer;
    Engine::Ref<Engine::Node> weaponIconContainer;
    Engine::Ref<Tovrin::ImageLazyLoader> imgPortrait;
    Engine::Ref<Tovrin::ImageLazyLoader> imgWeapon;
    /// The first shows the weapon's ultimate.
    std::vector<Engine::Ref<Tovrin::ImageLazyLoader>> imgSkills;

    std::vector<Engine::Ref<Engine::Node>> weaponIconList;
    Engine::Ref<UIService> uiService;
    Data::ConfigManager* configManager = nullptr;
    Data::GameDataService* gameData = nullptr;
    std::string currentSelectedHeroID;
    std::string currentSelectedHeroCode;
    std::string currentSelectedWeaponID;
    std::string currentSelectedWeaponCode;
};

}  // namespace Orbisvale::UI::Screen
