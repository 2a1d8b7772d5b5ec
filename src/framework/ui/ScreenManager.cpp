#include "framework/ui/ScreenManager.h"

#include <stdexcept>

#include "analytics/driver/Analytics.h"

using namespace Engine;

namespace {

bool IsGoing(const Ref<UIScreenBase>& screen) {
    return !screen || screen->GetNode()->IsDestroyRequested();
}

}  // namespace

ScreenManager::ScreenManager() : ViewManager("ScreenRoot", "Screens/") {
    if (!HasRoot()) Log::Error("The MainUI object must be added to the scene");
}

ViewManager::ViewTask ScreenManager::CreateAndPresent(ViewType type, std::shared_ptr<IViewModelBase> viewModel) {
    const Ref<UIScreenBase> screen = co_await CreateView(type, EInitialize::Yes, std::move(viewModel));
    if (!screen) throw std::runtime_error("The screen " + type.name + " could not be created");
    co_await Present(screen);
    co_return screen;
}

Task<> ScreenManager::Present(Ref<UIScreenBase> screen) {
    try {
        co_await screen->Show();
    } catch (const Cancelled&) {
        // That is how the `Show` of a destroyed screen ends; whoever awaits it has more to do.
        if (!IsGoing(screen)) throw;
    }
    // Signing out inside `Show` has put another screen in this one's place, and that one must stay.
    if (IsGoing(screen) || screen == currentScreen) co_return;

    if (currentScreen) currentScreen->Hide();
    SetCurrentScreen(screen);
}

void ScreenManager::SetCurrentScreen(const Ref<UIScreenBase>& screen) {
    currentScreen = screen;
    for (const auto& [typeName, screenName] : TrackedScreens) {
        if (typeName == screen->TypeName()) Analytics::TrackScreen(std::string(screenName));
    }
}

void ScreenManager::Clear() {
    currentScreen = nullptr;
    ViewManager::Clear();
}
