/*
 * Fetches a page from the backend by its key and shows its HTML in a web view inside a popup,
 * either for an answer or only for reading. The setters can be chained and must come before
 * `Build`, which wires the buttons and fixes their visibility from the mode set so far.
 * `ShowAsync` then waits on the completion source, which a press on Accept or Decline resolves
 * through `Answer` and which destruction of the popup cancels. `Show` takes the same page but
 * waits for no answer.
 */
#include "home/auth/AgreementPopup.h"

#include <utility>

#include "backend/records/NewsRecords.h"
#include "engine/core/Shared.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIButtonBase.h"
#include "home/HomeServices.h"
#include "home/webview/WebViewService.h"

ENGINE_COMPONENT(AgreementPopup);

using namespace Engine;
using namespace HomeServices;
using Orbisvale::EButtonSoundType;

void AgreementPopup::Describe(Fields<AgreementPopup>& fields) {
    fields.Inherit<UIPopupBase>();
    fields.Add("rejectButton", &AgreementPopup::rejectButton)
        .Add("acceptButton", &AgreementPopup::acceptButton)
        .Add("closeButton", &AgreementPopup::closeButton)
        .Add("contentText", &AgreementPopup::contentText)
        .Add("webviewArea", &AgreementPopup::webviewArea);
}

AgreementPopup& AgreementPopup::SetCloseButtonText(const std::string& buttonText) {
    rejectButton->SetButtonText(buttonText);
    return *this;
}

AgreementPopup& AgreementPopup::SetAcceptButtonText(const std::string& buttonText) {
    acceptButton->SetButtonText(buttonText);
    return *this;
}

AgreementPopup& AgreementPopup::SetContent(const std::string& content) {
    contentText->SetText(content);
    return *this;
}

AgreementPopup& AgreementPopup::SetPageKey(std::string_view pageKey) {
    currentPageKey = pageKey;
    return *this;
}

AgreementPopup& AgreementPopup::SetCompletionSource(CompletionSource<bool> tcs) {
    completionSource = std::move(tcs);
    return *this;
}

AgreementPopup& AgreementPopup::SetViewMode(bool viewOnly) {
    isViewOnly = viewOnly;
    return *this;
}

AgreementPopup& AgreementPopup::Build() {
    acceptButton->Bind(this, &AgreementPopup::OnAcceptButtonClick, EButtonSoundType::Positive);
    rejectButton->Bind(this, &AgreementPopup::OnRejectButtonClick, EButtonSoundType::Negative);
    closeButton->Bind(this, &AgreementPopup::OnCloseButtonClick, EButtonSoundType::Positive);
    // The mode is read here once. A `SetViewMode` after `Build` would change what `ShowAsync`
    // does, but not which buttons are visible.
    rejectButton->GetNode()->SetActive(!isViewOnly);
    acceptButton->GetNode()->SetActive(!isViewOnly);
    closeButton->GetNode()->SetActive(isViewOnly);
    return *this;
}

Task<bool> AgreementPopup::ShowAsync() {
    wasAnswered = loadFailed = false;
    const auto page = co_await FetchPage();
    loadFailed = !page;
    // When consent is asked for, a non-empty `lastReadDate` counts as accepted earlier: the popup
    // hides and the result is true, while `wasAnswered` stays false so that the caller can tell
    // this from a press. A failed load gives false, as declining does, and only `LoadFailed` tells
    // the two apart.
    if (loadFailed || (!isViewOnly && !page->lastReadDate.empty())) {
        Hide();
        co_return !loadFailed;
    }

    // Nobody accepts what they could not read: a page that is refused, fails or is blank leaves only Decline.
    acceptButton->SetInteractable(false);
    // The callback holds a `Ref` and tests it, rather than using `this`, because the popup may be
    // gone by the time the page is reported.
    co_await WebViewService::ShowHtml(page->content, webviewArea, [popup = Ref<AgreementPopup>(this)] {
        if (popup) popup->OnPageShown();
    });
    co_await UIPopupBase::Show();
    // Without a completion source no press could end the wait, so the result is false at once and
    // the popup stays up.
    if (!completionSource) co_return false;
    // If the popup is destroyed first, this await throws `Cancelled`, and `wasAnswered` stays
    // false.
    const bool accepted = co_await completionSource->GetTask();
    wasAnswered = true;
    co_return accepted;
}

Task<> AgreementPopup::Show() {
    // Over the request and until the web view has the page.
    Tovrin::Loading::Hold overlay;
    const auto page = co_await FetchPage();
    if (!page) co_return Hide();
    co_await WebViewService::ShowHtml(page->content, webviewArea);
    // Released by hand, or the hold would last until the coroutine ends and so cover the popup's
    // own `Show`.
    overlay.Release();
    co_await UIPopupBase::Show();
}

Task<RecordPtr<PageData>> AgreementPopup::FetchPage() {
    const Tovrin::Loading::Hold overlay;
    const auto reply = co_await UnlessUnreadable(
        Api().GetAsync<PageDetailResponse>(APIDefines::Format(APIDefines::PAGE_DETAIL_API, currentPageKey)));
    // The popup may have been destroyed during the request. Throwing ends the awaiting `ShowAsync`
    // or `Show` too, before either touches the popup's widgets.
    if (IsDestroyed()) throw Cancelled();
    // A missing reply and a reply without data both become null, so the callers have one failure
    // to check.
    co_return reply ? reply->data : nullptr;
}

Task<> AgreementPopup::OnAcceptButtonClick() {
    // The flag is set before the request starts, so while that runs a second Accept and a Decline
    // both do nothing. It is not set back: one popup takes one answer.
    if (std::exchange(wasPressed, true)) co_return;
    // The player has accepted whatever comes of this. If it is not recorded, they are asked again next time.
    co_await UnlessUnreadable(
        Api().PostAsync<BaseResponse>(APIDefines::Format(APIDefines::PAGE_READ_API, currentPageKey), ""));
    // If the popup went away during the request, `OnScreenDestroyed` has already ended the wait.
    if (!IsDestroyed()) Answer(true);
}

void AgreementPopup::OnPageShown() {
    if (!Tovrin::ServiceLocator::GetPlainService<WebViewService>().ShowsReadablePage()) return;
    acceptButton->SetInteractable(true);
    // The focus went to Decline while Accept could not take it; now it goes where the popup puts it first.
    if (acceptButton->initialFocus && Shared<UISystem>().Selected() == rejectButton) acceptButton->Select();
}

AgreementPopup& AgreementPopup::StartOnDecline() {
    acceptButton->initialFocus = false;
    rejectButton->initialFocus = true;
    return *this;
}

void AgreementPopup::OnRejectButtonClick() {
    if (!std::exchange(wasPressed, true)) Answer(false);
}

void AgreementPopup::OnCloseButtonClick() {
    WebViewService::HideWebview().Forget();
    Hide();
}

void AgreementPopup::Answer(bool accepted) {
    // The result is set before anything closes. `OnScreenDestroyed` tries to set `Cancelled` on
    // the same source, and the first to arrive counts.
    if (completionSource) completionSource->TrySetResult(accepted);
    OnCloseButtonClick();
}

void AgreementPopup::OnScreenDestroyed() {
    // The exchange empties the member, so the source is ended here at most once. If an answer was
    // already given, the attempt changes nothing.
    if (const auto open = std::exchange(completionSource, std::nullopt)) {
        open->TrySetException(std::make_exception_ptr(Cancelled()));
    }
    UIPopupBase::OnScreenDestroyed();
}
