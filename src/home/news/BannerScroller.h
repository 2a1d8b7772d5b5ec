/// The news carousel: fills the `LoopScroller` on its node with banners, and advances it at a steady pace of game time
/// while the player is not dragging it. While a banner has the focus of keys or pad it holds still, and left, right and
/// the pad's shoulders turn it, the focus going with the banner in view.
#pragma once

#include "backend/records/RecordPtr.h"
#include "engine/ui/LoopScroller.h"
#include "engine/ui/PageTurner.h"
#include "engine/ui/TabStepper.h"

struct NewsData;

namespace Tovrin {

class BannerCellView;

class BannerScroller : public Engine::Component,
                       public Engine::CellSource,
                       public Engine::DragHandler,
                       public Engine::PageTurner,
                       public Engine::TabStepper {
public:
    static void Describe(Engine::Fields<BannerScroller>& fields);

    void Reload(RecordList<NewsData> datas);
    /// There are no page dots to set.
    void SetPagination(int /*index*/) {}

    int CellCount() const override { return static_cast<int>(newsDatas.size()); }
    float CellWidth(int /*index*/) const override { return CellViewSize; }
    Engine::Ref<Engine::Node> CellAt(Engine::LoopScroller& from, int index) override;

    void OnStart() override;
    void OnUpdate() override;
    void OnBeginDrag(const Engine::PointerEvent&) override { isDragging = true; }
    void OnEndDrag(const Engine::PointerEvent&) override;
    bool TurnPage(int direction) override;
    /// The focus follows a turn by itself while it is on a banner.
    Engine::Control* StepTab(int direction) override {
        TurnPage(direction);
        return nullptr;
    }

private:
    void OnSnapped(int index) { indexCurrent = index; }
    void StartRest();
    /// To the item, in that many seconds; the rest begins when it gets there.
    void Advance(int index, float seconds);
    /// Whether keys or a pad have the focus on a banner.
    bool HasTheFocus() const;

    Engine::Ref<Engine::LoopScroller> scroller;
    Engine::Ref<BannerCellView> slotCellViewTemplate;
    float CellViewSize = 300;
    /// Receives the scroller's cells.
    Engine::Ref<Engine::Node> viewport;
    bool autoScroll = false;
    // In seconds: the rest between two advances, and one advance.
    float timeBetweenScroll = 1;
    float tweenTimeScroll = 0.2f;
    Engine::EEase tweenTypeScroll = Engine::EEase::Linear;

    /// When the rest began. Meant: there is none before the first advance.
    float timeScrollBefore = 0;
    int indexCurrent = 0;
    bool isDragging = false;
    bool isScrolling = false;
    RecordList<NewsData> newsDatas;
};

}  // namespace Tovrin
