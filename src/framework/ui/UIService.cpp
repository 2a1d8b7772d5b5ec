/*
 * Opens the common dialogs and owns the managers of screens, popups and dialogs. The message
 * dialogs share `ShowMessage`, and the error ones also report to analytics first. Those calls
 * finish once the dialog has been told to show, while `Ask` finishes with the player's answer.
 * `AfterDialogs` is for callers that must wait until no dialog is left.
 */
#include "framework/ui/UIService.h"

#include "analytics/driver/Analytics.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/ui/YesNoDialog.h"

ENGINE_COMPONENT(UIService);

using namespace Engine;

namespace {

template <class Dialog>
Task<> ShowMessage(std::string message, std::string title, std::string textButton, std::function<void()> onClose) {
    const Ref<Dialog> dialog = co_await UIService::CreateDialog<Dialog>();
    dialog->SetTitle(title).SetContent(message).SetCloseButtonText(textButton).SetCloseCallback(std::move(onClose));
    // `Show` is not awaited, so the caller goes on while the dialog may still be appearing.
    dialog->Build().Show().Forget();
}

/// What an error dialog says when its caller had nothing to say: a dialog with no words is no help to the player.
std::string OrGenericError(std::string message) {
    return Text::IsBlank(message) ? "Something went wrong. Please try again in a moment." : std::move(message);
}

// Plain ASCII only, and lower case: `ErrorCode` lowers the title before it asks.
bool IsCodeLetter(char c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

void UIService::OnCreated() {
    Scenes::SceneLoaded().Add(this, &UIService::OnSceneLoaded);
}

Task<Tovrin::IService*> UIService::InitializeAsync() {
    // The leading `::` is needed because the member has the same name as its class.
    // `ScreenManager` looks for its root as it is made and logs an error if there is none.
    ScreenManager = std::make_shared<::ScreenManager>();
    DialogManager = std::make_shared<::DialogManager>();
    PopupManager = std::make_shared<::PopupManager>();
    co_return this;
}

Task<> UIService::Clear() {
    const Ref<UIService> service = co_await Get();
    service->ScreenManager->Clear();
    service->PopupManager->Clear();
    service->DialogManager->Clear();
}

Task<> UIService::ShowErrorDialog(std::string message, std::function<void()> closeCallback, std::string title,
                                  std::string textButton, std::string errorCode, ErrorRequest request) {
    // Reported before the dialog is made, so the error is recorded even if the dialog cannot be
    // created.
    TrackErrorDialog(title, errorCode, request);
    co_await ShowMessage<NotificationDialog>(OrGenericError(message), title, textButton, closeCallback);
}

Task<> UIService::ShowLargeErrorDialog(std::string message, std::function<void()> closeCallback, std::string title,
                                       std::string textButton, std::string errorCode, ErrorRequest request) {
    TrackErrorDialog(title, errorCode, request);
    co_await ShowMessage<LargeNotificationDialog>(OrGenericError(message), title, textButton, closeCallback);
}

Task<> UIService::ShowNotificationDialog(std::string message, std::string title, std::string textButton) {
    co_await ShowMessage<NotificationDialog>(message, title, textButton, nullptr);
}

Task<bool> UIService::Ask(YesNoQuestion question) {
    const Ref<YesNoDialog> dialog = co_await CreateDialog<YesNoDialog>();
    // An empty text keeps the caption that the template gave the button.
    if (!question.yes.empty()) dialog->SetOkButtonText(question.yes);
    if (!question.no.empty()) dialog->SetCloseButtonText(question.no);
    dialog->SetTitle(question.title).SetContent(question.content).Build();

    // The dialog holds the only source, so that this coroutine goes with a dialog that is never answered.
    CompletionSource<bool> source;
    // Taken before the source is moved into the dialog, since nothing could be asked of it here
    // afterwards.
    const Task<bool> answer = source.GetTask();
    co_await dialog->ShowAsync(std::move(source));
    co_return co_await answer;
}

Task<> UIService::AfterDialogs() {
    // A failed request's dialog may still be on its way.
    co_await Wait::NextFrame();
    while ((co_await Get())->DialogManager->HasView()) co_await Wait::NextFrame();
}

void UIService::TrackErrorDialog(const std::string& title, const std::string& errorCode, const ErrorRequest& request) {
    // A given code wins over one made from the title. A request without a route is reported with
    // an empty one.
    Analytics::TrackError(errorCode.empty() ? ErrorCode(title) : errorCode, "dialog",
                          request.RouteTemplate().value_or(""), request.Status());
}

// Makes a title into a code of lower-case letters, digits and single underscores that starts with
// a letter. "Login failed!" becomes "login_failed", and "404: Not Found" becomes
// "e_404_not_found".
std::string UIService::ErrorCode(const std::string& title) {
    std::string code;
    for (const char c : Text::ToLower(title)) {
        if (IsCodeLetter(c) || (c >= '0' && c <= '9')) {
            code += c;
        } else if (!code.empty() && !code.ends_with('_')) {
            // A run of other characters gives one underscore, and none at the start: the colon and
            // the space in "404: Not" add just one.
            code += '_';
        }
    }
    // One removal is enough, as two underscores never stand together.
    if (code.ends_with('_')) code.pop_back();
    // Reached by an empty title, and by one with no ASCII letter or digit, such as "!!!". It also
    // keeps `front` from being called on an empty string.
    if (code.empty()) return "unknown";
    return IsCodeLetter(code.front()) ? code : "e_" + code;
}
