/// One news item in full. `UIService::ShowNewsPopup` opens one after another.
#pragma once

#include <optional>

#include "backend/records/RecordPtr.h"
#include "framework/ui/UIPopupBase.h"

struct NewsData;
namespace Engine {
class Rect;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class NewsDetailPopup : public UIPopupBase {
public:
    static void Describe(Engine::Fields<NewsDetailPopup>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    /// Also marks the item read.
    Engine::Task<> SetData(RecordPtr<NewsData> data, Engine::CompletionSource<bool> closeTcs);
    /// Lasts until the player closes the popup. If it is cleared away instead, the waiter is freed.
    Engine::Task<> Show() override;
    void HidePopup();

protected:
    void OnScreenDestroyed() override;

private:
    void OnEnterGameButtonClicked() { HidePopup(); }

    Engine::Ref<Tovrin::UIButtonBase> btnClose;
    Engine::Ref<Tovrin::UIButtonBase> btnEnterGame;
    Engine::Ref<Engine::Label> newsStartDateText;
    /// Optional, and never written: the body goes to the web view.
    Engine::Ref<Engine::Label> newsContent;
    Engine::Ref<Tovrin::ImageLazyLoader> newsImageLoader;
    Engine::Ref<Engine::Rect> webviewArea;

    std::optional<Engine::CompletionSource<bool>> onCloseTcs;
    RecordPtr<NewsData> newsData;
};
