/// Where every screen, popup and dialog comes from. The static operations find the service themselves.
///
///     co_await UIService::ShowScreen<ShopScreen>();
///     if (co_await UIService::Ask({.title = "Leave?", .content = "Progress is lost."})) Leave();
///     UIService::ShowErrorDialog("No connection.").Forget();
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/services/ServiceLocator.h"
#include "framework/ui/DialogManager.h"
#include "framework/ui/ErrorRequest.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/ScreenManager.h"

struct YesNoQuestion {
    std::string title;
    std::string content;
    /// The buttons' captions; an empty one keeps the dialog's own.
    std::string yes = {};
    std::string no = {};
};

class UIService : public Engine::Component, public Tovrin::IService {
public:
    static Engine::Task<Engine::Ref<UIService>> Get() {
        return Tovrin::ServiceLocator::GetSceneServiceAsync<UIService>();
    }

    /// See `ScreenManager::CreateAndShow`.
    template <View T>
    static Engine::Task<Engine::Ref<T>> ShowScreen(std::shared_ptr<IViewModelBase> viewModel = nullptr,
                                                   std::shared_ptr<ModelBase> model = nullptr) {
        co_return co_await (co_await Get())->ScreenManager->template CreateAndShow<T>(std::move(viewModel), model);
    }

    /// Inactive, for the caller to fill and show. False, and logged, when it cannot be made.
    template <View T>
    static Engine::Task<Engine::Ref<T>> CreatePopup() {
        co_return co_await (co_await Get())->PopupManager->template CreatePopup<T>();
    }

    template <View T>
    static Engine::Task<Engine::Ref<T>> CreateDialog() {
        co_return co_await (co_await Get())->DialogManager->template CreateDialog<T>();
    }

    /// Destroys every screen, popup and dialog.
    static Engine::Task<> Clear();

    // The standard dialogs. All but `Ask` are done once the dialog is visible.

    /// Also reports the error to analytics, under `errorCode` or else a code made from the title.
    static Engine::Task<> ShowErrorDialog(std::string message, std::function<void()> closeCallback = {},
                                          std::string title = "Error", std::string textButton = "OK",
                                          std::string errorCode = {}, ErrorRequest request = {});
    static Engine::Task<> ShowLargeErrorDialog(std::string message, std::function<void()> closeCallback = {},
                                               std::string title = "Error", std::string textButton = "OK",
                                               std::string errorCode = {}, ErrorRequest request = {});
    static Engine::Task<> ShowNotificationDialog(std::string message, std::string title = {},
                                                 std::string textButton = "OK");
    /// The player's answer. If the dialog is cleared away unanswered, whoever awaits this is freed, not resumed.
    static Engine::Task<bool> Ask(YesNoQuestion question);
    /// Done when no dialog is left. A question about a failed request waits for it, so as to follow the error dialog
    /// of that request instead of covering it.
    static Engine::Task<> AfterDialogs();

    // Shortcuts to the home screens, and defined with them.

    /// Both are done once the screen's creation has started.
    static Engine::Task<> ShowHomeScreen();
    static Engine::Task<> ShowWorldmapScreen();
    /// Every news item in turn, each until it is closed.
    static Engine::Task<> ShowNewsPopup();

    static Engine::Task<> MainFlow() { return Engine::Task<>::Done(); }

    /// Binds new managers to the roots of the current scene.
    Engine::Task<IService*> InitializeAsync() override;
    void OnCreated() override;

    /// Replaced with every scene: do not keep them.
    std::shared_ptr<::ScreenManager> ScreenManager;
    std::shared_ptr<::DialogManager> DialogManager;
    std::shared_ptr<::PopupManager> PopupManager;

private:
    static void TrackErrorDialog(const std::string& title, const std::string& errorCode, const ErrorRequest& request);
    /// "Purchase Failed" is "purchase_failed".
    static std::string ErrorCode(const std::string& title);

    void OnSceneLoaded() { InitializeAsync().Forget(); }
};
