/*
 * Shows HTML or a web address in a single view, which is made at the first show and reused until
 * it is destroyed. Each show cancels the previous stall timer, places the view, starts the load
 * and starts a new timer. The view's events then drive the loading overlay: a start raises it, and
 * a finish, a failure, a hide or the timer takes it down. On each update the service also checks
 * that the rectangle still exists, and hides the page once it is gone.
 */
#include "home/webview/WebViewService.h"

#include <cmath>
#include <utility>

#include "engine/html/HtmlView.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Rect.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"

ENGINE_COMPONENT(WebViewService);

using namespace Engine;
using namespace Tovrin;

// The arguments are taken by value, since they must last through the wait for the service.
Task<> WebViewService::ShowHtml(std::string htmlContent, Area displayArea, std::function<void()> onLoaded) {
    const auto service = co_await ServiceLocator::GetSceneServiceAsync<WebViewService>();
    service->ShowHtmlContent(std::move(htmlContent), displayArea, std::move(onLoaded));
}

Task<> WebViewService::HideWebview() {
    (co_await ServiceLocator::GetSceneServiceAsync<WebViewService>())->HideWebView();
}

void WebViewService::ShowHtmlContent(std::string htmlContent, const Area& displayArea, std::function<void()> onLoaded) {
    PrepareAndShowWebView(std::move(htmlContent), /*isUrl=*/false, displayArea, std::move(onLoaded));
}

void WebViewService::ShowWebView(std::string url, const Area& displayArea, std::function<void()> onLoaded) {
    PrepareAndShowWebView(std::move(url), /*isUrl=*/true, displayArea, std::move(onLoaded));
}

void WebViewService::PrepareAndShowWebView(std::string content, bool isUrl, const Area& displayArea,
                                           std::function<void()> onLoaded) {
    // The old timer must go first, or it would cut the new page's overlay short. With shows at 0
    // and 10 seconds, the first timer would fire at 15, only 5 seconds into the second load.
    currentWebViewCts.Cancel();
    // Replaced even by an empty callback, so that an earlier caller is not told about this page.
    onCurrentLoaded = std::move(onLoaded);
    try {
        if (!webViewObject) CreateWebView();
        // Placed before it is made visible, so the page does not appear over the last caller's
        // rectangle.
        UpdateWebViewRect(displayArea);
        if (isUrl) {
            webViewObject->LoadUrl(std::move(content));
        } else {
            webViewObject->LoadHtml(std::move(content));
        }
        webViewObject->SetVisible(true);
        ReleaseOverlayIfPageStalls(currentWebViewCts.Token()).Forget();
    } catch (const std::exception& error) {
        ReportFailure("[WebViewService] An unexpected error occurred", error.what());
        HideWebView();
    }
}

void WebViewService::CreateWebView() {
    const Ref<Node> node = Node::Create("WebViewObject");
    // The node does not go with the scene, so `DestroyWebView` has to destroy it.
    node->MakePersistent();
    webViewObject = node->AddComponent<HtmlView>();
    // A new view has not been placed yet. Were the old rectangle kept, `UpdateWebViewRect` would
    // take the same one for already applied and skip it.
    currentRect = nullptr;

    using Message = const std::string&;
    webViewObject->started.Add(this, &WebViewService::OnStarted);
    webViewObject->loaded.Add(this, &WebViewService::OnLoaded);
    webViewObject->failed.Add(this, [this](Message message) { ReportFailure("[WebView] Error", message); });
    webViewObject->httpFailed.Add(this, [this](Message message) { ReportFailure("[WebView] HTTP Error", message); });
    webViewObject->linkOpened.Add([](Message address) { Log::Info("[WebView] Hooked: {}", address); });
}

bool WebViewService::ShowsReadablePage() const {
    return webViewObject && webViewObject->IsVisible() && webViewObject->ShowsAnything();
}

void WebViewService::UpdateWebViewRect(const Area& rect) {
    if (!webViewObject || !rect || rect == currentRect) return;
    currentRect = rect;

    if (!uiCamera) {
        if (const Ref<Node> node = Scenes::Find("MainUI/UICamera")) uiCamera = node->GetComponent<Camera>();
    }
    if (!uiCamera) {
        return Log::Error(
            "[WebViewService] UI Camera not found. Please ensure there is a camera named 'MainUI/UICamera' in the "
            "scene.");
    }
    webViewObject->ShowOver(*rect);
    LogMargins(rect);
}

void WebViewService::LogMargins(const Area& rect) const {
    // Corners 0 and 2 are opposite ones. Screen points count from the bottom left, so the top and
    // right margins are subtracted from the screen's size: at 1920 by 1080, corners at (100, 50)
    // and (1800, 1000) give left 100, top 80, right 120, bottom 50.
    const auto corners = rect->WorldCorners();
    const Vector3 low = uiCamera->WorldToScreenPoint(corners[0]);
    const Vector3 high = uiCamera->WorldToScreenPoint(corners[2]);
    Log::Info("[WebViewService] Setting margins: Left={}, Top={}, Right={}, Bottom={}", std::lrint(low.x),
              Screen::Height() - std::lrint(high.y), Screen::Width() - std::lrint(high.x), std::lrint(low.y));
}

void WebViewService::OnUpdate() {
    // A reference to a destroyed rectangle tests as empty, which is how the page learns that its
    // popup has gone.
    if (webViewObject && webViewObject->IsVisible() && !currentRect) HideWebView();
}

// The view and `currentRect` are kept, so showing over the same rectangle again needs no new
// placing.
void WebViewService::HideWebView() {
    currentWebViewCts.Cancel();
    EndPageLoad();
    if (webViewObject) webViewObject->SetVisible(false);
    Log::Info("WebView Hidden and Destroyed (if active).");
}

void WebViewService::DestroyWebView() {
    currentWebViewCts.Cancel();
    EndPageLoad();
    // The member is emptied first, so a second call, such as the one from `OnDestroyed`, finds no
    // view to destroy.
    if (const auto view = std::exchange(webViewObject, nullptr)) {
        view->SetVisible(false);  // It lasts until the end of the frame, and must report nothing more.
        view->GetNode()->Destroy();
    }
    Log::Info("[WebViewService] The web view was destroyed.");
}

void WebViewService::OnStarted(const std::string& address) {
    Log::Info("[WebView] Started: {}", address);
    BeginPageLoad();
}

void WebViewService::OnLoaded(const std::string& address) {
    Log::Info("[WebView] Loaded: {}", address);
    EndPageLoad();
    // This needs the document's body, so it waits for the load. Elements with a colour of their
    // own keep it.
    webViewObject->RunScript("document.body.style.color='white';");
    // A copy is called, because the callback may show another page and so replace
    // `onCurrentLoaded` while it is still running.
    if (const auto callback = onCurrentLoaded) callback();
}

void WebViewService::ReportFailure(std::string_view logPrefix, const std::string& message) {
    Log::Error("{}: {}", logPrefix, message);
    // The overlay comes down before the dialog goes up, so it cannot cover the message.
    EndPageLoad();
    UIService::ShowErrorDialog(message, {}, "WebView Error").Forget();
}

void WebViewService::BeginPageLoad() {
    if (!std::exchange(holdingLoadingOverlay, true)) Loading::Open();
}

void WebViewService::EndPageLoad() {
    // Several endings can follow one load, say a failure and then a hide. Only the first finds the
    // flag set, so `Close` is called once for each `Open`.
    if (std::exchange(holdingLoadingOverlay, false)) Loading::Close();
}

Task<> WebViewService::ReleaseOverlayIfPageStalls(CancellationToken token) {
    co_await Wait::RealSeconds(static_cast<float>(PageLoadOverlayTimeout.count()), token);
    // The page has finished or failed in the meantime, and its overlay is down already.
    if (!holdingLoadingOverlay) co_return;
    Log::Warning(
        "[WebViewService] the page did not finish loading within {}s; releasing the loading overlay. The page itself "
        "stays on screen and keeps loading.",
        PageLoadOverlayTimeout.count());
    EndPageLoad();
}
