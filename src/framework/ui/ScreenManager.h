/// Makes screens from "Screens/<class>" and keeps one of them current. There is no stack: going back makes the
/// earlier screen anew.
#pragma once

#include <string_view>
#include <utility>

#include "framework/ui/ViewManager.h"

class ScreenManager : public ViewManager {
public:
    /// Screen classes, and the names under which analytics records that they were shown. Others go unrecorded.
    static constexpr std::pair<std::string_view, std::string_view> TrackedScreens[] = {
        {"AuthenticationScreen", "login"},
        {"HomeScreen", "home"},
        {"WorldmapScreen", "worldmap"},
        {"ShopScreen", "shop"},
        {"HeroScreen", "hero"},
        {"HeroRosterScreen", "team"},
        {"GameScreen", "battle"},
    };

    ScreenManager();

    /// Initialised but inactive, to be prepared and given to `ShowScreen`. The model is accepted and not used.
    template <View T>
    Engine::Task<Engine::Ref<T>> Create(std::shared_ptr<IViewModelBase> viewModel = nullptr,
                                        const std::shared_ptr<ModelBase>& /*model*/ = nullptr) {
        return As<T>(CreateView(ViewType::Of<T>(), EInitialize::Yes, std::move(viewModel)));
    }

    /// Awaits the new screen's `Show`, and only then hides the current one. Throws when it cannot be created.
    /// A screen that is destroyed during its own `Show` hides nothing and does not become current.
    template <View T>
    Engine::Task<Engine::Ref<T>> CreateAndShow(std::shared_ptr<IViewModelBase> viewModel = nullptr,
                                               const std::shared_ptr<ModelBase>& /*model*/ = nullptr) {
        return As<T>(CreateAndPresent(ViewType::Of<T>(), std::move(viewModel)));
    }

    void ShowScreen(Engine::Ref<UIScreenBase> screen) { Present(std::move(screen)).Forget(); }
    Engine::Ref<UIScreenBase> GetCurrentScreen() const { return currentScreen; }
    void Clear();

private:
    ViewTask CreateAndPresent(ViewType type, std::shared_ptr<IViewModelBase> viewModel);
    Engine::Task<> Present(Engine::Ref<UIScreenBase> screen);
    void SetCurrentScreen(const Engine::Ref<UIScreenBase>& screen);

    Engine::Ref<UIScreenBase> currentScreen;
};
