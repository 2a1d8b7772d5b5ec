/// The main menu: the player's tag, the news, and the way to every other screen. It is made anew on each visit.
#pragma once

#include "backend/records/RecordPtr.h"
#include "framework/ui/UIScreenBase.h"

class UIService;
struct NewsData;
namespace Engine {
class Label;
}
namespace Tovrin {
class BannerScroller;
class UIButtonBase;
}  // namespace Tovrin

namespace Orbisvale::UI::Screen {

class HomeScreen : public UIScreenBase {
public:
    static void Describe(Engine::Fields<HomeScreen>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    /// Fetches the news first, and opens all of it when any item has not been read today.
    Engine::Task<> Show() override;

    void OnCreated() override;

protected:
    void OnScreenDestroyed() override;

private:
    Engine::Task<> LoadNews();
    void ShowNews(const RecordList<NewsData>& news);
    void ShowUnreadCount();

    void OnUsernameUpdated();
    void OnUserReadNews();

    // HomeScreenButtons.cpp
    void BindButtons();
    Engine::Task<> OnStartGameButtonClicked();
    void OnTutorialButtonClicked();
    Engine::Task<> OnHeroButtonClicked();
    Engine::Task<> OnShopButtonClicked();
    Engine::Task<> OnButtonSettingsClicked();
    Engine::Task<> OnButtonChangeNameClicked();

    Engine::Ref<Tovrin::UIButtonBase> btnStartGame;
    Engine::Ref<Tovrin::UIButtonBase> btnTutorial;
    Engine::Ref<Tovrin::UIButtonBase> btnHero;
    Engine::Ref<Tovrin::UIButtonBase> btnShop;
    Engine::Ref<Tovrin::UIButtonBase> btnSettings;
    Engine::Ref<Tovrin::UIButtonBase> btnChangeName;
    Engine::Ref<Engine::Label> usernameText;
    Engine::Ref<Engine::Node> newsRoot;
    Engine::Ref<Engine::Label> newsUnreadCountText;
    Engine::Ref<Engine::Label> newsCountText;
    Engine::Ref<Tovrin::BannerScroller> bannerScroller;

    Engine::Ref<UIService> uiService;
    /// Goes below zero when an item is opened twice; the label does not.
    int newsUnreadCount = 0;
};

}  // namespace Orbisvale::UI::Screen
