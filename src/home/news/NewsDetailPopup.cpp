/*
 * Presents one news record, with its date and picture in the popup and its body in a web view, and
 * lets a caller wait for the popup to close. The completion source handed to `SetData` is what
 * `Show` awaits and `HidePopup` completes. It has to be set by the time the base class has
 * finished showing, or `Show` returns without waiting for the player.
 */
#include "home/news/NewsDetailPopup.h"

#include "backend/records/NewsRecords.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "framework/dispatcher/MessageIds.h"
#include "framework/dispatcher/MessageSender.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"
#include "home/HomeServices.h"
#include "home/news/NewsDates.h"
#include "home/webview/WebViewService.h"

ENGINE_COMPONENT(NewsDetailPopup);

using namespace Engine;
using namespace Tovrin;

void NewsDetailPopup::Describe(Fields<NewsDetailPopup>& fields) {
    fields.Inherit<UIPopupBase>();
    fields.Add("btnClose", &NewsDetailPopup::btnClose)
        .Add("btnEnterGame", &NewsDetailPopup::btnEnterGame)
        .Add("newsStartDateText", &NewsDetailPopup::newsStartDateText)
        .Add("newsContent", &NewsDetailPopup::newsContent)
        .Add("newsImageLoader", &NewsDetailPopup::newsImageLoader)
        .Add("webviewArea", &NewsDetailPopup::webviewArea);
}

Task<> NewsDetailPopup::Initialize(std::shared_ptr<IViewModelBase> vm) {
    btnClose->Bind(this, &NewsDetailPopup::HidePopup);
    btnEnterGame->Bind(this, &NewsDetailPopup::OnEnterGameButtonClicked);
    return UIPopupBase::Initialize(std::move(vm));
}

Task<> NewsDetailPopup::SetData(RecordPtr<NewsData> data, CompletionSource<bool> closeTcs) {
    newsData = std::move(data);
    onCloseTcs = std::move(closeTcs);
    SetTitle(newsData->title);
    // "2026-01-31" becomes "EVENT START 31/01/2026"; a text that does not parse leaves the label
    // blank.
    newsStartDateText->SetText(NewsDates::Format(newsData->startDate, "EVENT START %d/%m/%04Y").value_or(""));
    newsImageLoader->Load(newsData->thumbnailVertical, ImageLazyLoader::LoadType::External).Forget();
    co_await WebViewService::ShowHtml(newsData->content, webviewArea);

    // The item is reported as read only after the wait for the web view, and nobody waits for the
    // reply.
    HomeServices::Api()
        .PostAsync<BaseResponse>(APIDefines::Format(APIDefines::NEWS_READ_API, newsData->id), "")
        .Forget();
    // Unlike the post above, the message is sent only for an item that was unread.
    if (newsData->isUnread) Dispatcher::MessageSender::SendMessage(MessageIds::kNewsRead);
}

Task<> NewsDetailPopup::Show() {
    co_await UIPopupBase::Show();
    if (onCloseTcs) co_await onCloseTcs->GetTask();
}

void NewsDetailPopup::HidePopup() {
    if (onCloseTcs) onCloseTcs->TrySetResult(true);
    WebViewService::HideWebview().Forget();
    Hide();
}

void NewsDetailPopup::OnScreenDestroyed() {
    // Drops the popup's hold on the source without giving it a result, which `HidePopup` does.
    onCloseTcs.reset();
    UIPopupBase::OnScreenDestroyed();
}
