/// Owns the game's one web view: lays it over a caller's rectangle, and keeps the loading overlay up while a page
/// loads. A page goes with its rectangle, so a popup that is cleared away leaves nothing behind.
///
///     co_await WebViewService::ShowHtml(page->content, webviewArea);
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "framework/services/IService.h"

namespace Engine {
class Camera;
class HtmlView;
class Rect;
}  // namespace Engine

class WebViewService : public Engine::Component, public Tovrin::IService {
public:
    using Area = Engine::Ref<Engine::Rect>;

    static constexpr std::chrono::seconds PageLoadOverlayTimeout{15};

    // For callers that do not hold the service.
    static Engine::Task<> ShowHtml(std::string htmlContent, Area displayArea, std::function<void()> onLoaded = {});
    static Engine::Task<> HideWebview();

    // Both return once the load has started. A failure is shown in a dialog, and the caller is not told.
    void ShowHtmlContent(std::string htmlContent, const Area& displayArea, std::function<void()> onLoaded = {});
    void ShowWebView(std::string url, const Area& displayArea, std::function<void()> onLoaded = {});

    /// Whether the view is up, with a page that has something on it to read.
    bool ShowsReadablePage() const;

    void UpdateWebViewRect(const Area& rect);
    void HideWebView();
    /// The next show makes a new one.
    void DestroyWebView();

    void OnUpdate() override;
    void OnDestroyed() override { DestroyWebView(); }

private:
    void PrepareAndShowWebView(std::string content, bool isUrl, const Area& displayArea,
                               std::function<void()> onLoaded);
    void CreateWebView();
    void LogMargins(const Area& rect) const;

    void OnStarted(const std::string& address);
    void OnLoaded(const std::string& address);
    void ReportFailure(std::string_view logPrefix, const std::string& message);

    void BeginPageLoad();
    void EndPageLoad();
    Engine::Task<> ReleaseOverlayIfPageStalls(Engine::CancellationToken token);

    Engine::Ref<Engine::HtmlView> webViewObject;
    Area currentRect;
    Engine::Ref<Engine::Camera> uiCamera;
    /// Ends the latest show's stall timer.
    Engine::CancellationSource currentWebViewCts;
    /// However many pages start, the service holds the overlay once.
    bool holdingLoadingOverlay = false;
    std::function<void()> onCurrentLoaded;
};
