/*
 * Fetches one page from the backend and shows it in a web view inside a dialog. `ShowTutorial`
 * creates the dialog, wires its close button and starts `Show` without waiting for it. `Show`
 * fetches under the loading overlay and lets the dialog appear only once a reply is in.
 */
#include "framework/ui/TutorialDialog.h"

#include "backend/api/APIDefines.h"
#include "backend/api/APIService.h"
#include "backend/records/NewsRecords.h"
#include "engine/core/ScopeGuard.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "home/webview/WebViewService.h"

ENGINE_COMPONENT(TutorialDialog);

using namespace Engine;
using namespace Tovrin;

void TutorialDialog::Describe(Fields<TutorialDialog>& fields) {
    fields.Inherit<UIDialogBase>();
    fields.Add("webviewArea", &TutorialDialog::webviewArea);
}

Task<> TutorialDialog::ShowTutorial() {
    const auto dialog = co_await UIService::CreateDialog<TutorialDialog>();
    dialog->Build().Show().Forget();
}

Task<> TutorialDialog::Show() {
    // Covers a missing reply and an exception alike: until `Dismiss`, leaving this method destroys
    // the dialog, which is still inactive.
    ScopeGuard unseen([this] { Hide(); });
    Loading::Hold overlay;
    const auto reply = co_await ServiceLocator::GetPlainService<APIService>().GetAsync<PageDetailResponse>(
        APIDefines::Format(APIDefines::PAGE_DETAIL_API, "tutorial"));
    overlay.Release();
    if (!reply) co_return;
    unseen.Dismiss();

    if (reply->data) {
        SetTitle(reply->data->title);
        WebViewService::ShowHtml(reply->data->content, webviewArea).Forget();
    }
    co_await UIDialogBase::Show();
}

void TutorialDialog::OnCloseButtonClick() {
    // The page is shown by a separate service, so it is put away here, before the base hides the
    // dialog.
    WebViewService::HideWebview().Forget();
    UIDialogBase::OnCloseButtonClick();
}
