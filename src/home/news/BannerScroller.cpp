#include "home/news/BannerScroller.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Control.h"
#include "engine/ui/UISystem.h"
#include "home/news/BannerCellView.h"

ENGINE_COMPONENT(Tovrin::BannerScroller);

using namespace Engine;

namespace Tovrin {

void BannerScroller::Describe(Fields<BannerScroller>& fields) {
    fields.Add("scroller", &BannerScroller::scroller)
        .Add("slotCellViewTemplate", &BannerScroller::slotCellViewTemplate)
        .Add("CellViewSize", &BannerScroller::CellViewSize)
        .Add("viewport", &BannerScroller::viewport)
        .Add("autoScroll", &BannerScroller::autoScroll)
        .Add("timeBetweenScroll", &BannerScroller::timeBetweenScroll)
        .Add("tweenTimeScroll", &BannerScroller::tweenTimeScroll)
        .Add("tweenTypeScroll", &BannerScroller::tweenTypeScroll);
}

void BannerScroller::OnStart() {
    scroller->Container()->SetParent(viewport, EKeep::Local);
    scroller->SetSource(this);
    scroller->snapped.Add(this, &BannerScroller::OnSnapped);
}

void BannerScroller::Reload(RecordList<NewsData> datas) {
    newsDatas = std::move(datas);
    scroller->Reload();
}

Ref<Node> BannerScroller::CellAt(LoopScroller& from, int index) {
    Ref<Node> cell = from.TakeCell(slotCellViewTemplate->GetNode());
    cell->GetComponent<BannerCellView>()->SetData(newsDatas[index]);
    return cell;
}

void BannerScroller::OnUpdate() {
    if (!autoScroll || isDragging || isScrolling || newsDatas.empty()) return;
    // What the player is looking at through the focus stays put: a full rest follows once the focus leaves.
    if (HasTheFocus()) return StartRest();
    if (Time::Now() - timeScrollBefore < timeBetweenScroll) return;
    Advance(indexCurrent + 1 < CellCount() ? indexCurrent + 1 : 0, tweenTimeScroll);
}

bool BannerScroller::TurnPage(int direction) {
    if (newsDatas.empty() || isDragging) return true;
    const int count = CellCount();
    // At once: a banner that slid would leave the view, and with it the focus, before the next one came.
    Advance(((indexCurrent + direction) % count + count) % count, 0);
    return true;
}

// A jump that is under way ends where it is, and runs its end, before this one starts.
void BannerScroller::Advance(int index, float seconds) {
    indexCurrent = index;
    scroller->JumpTo(indexCurrent, tweenTypeScroll, seconds, [self = Ref<BannerScroller>(this)] {
        if (!self) return;
        self->isScrolling = false;
        self->StartRest();
        // A focus on the banner that slid away goes to the one that came, unless the player has moved it on since.
        const bool hadTheFocus = self->HasTheFocus();
        const Ref<Node> cell = self->scroller->CurrentCell();
        if (cell && hadTheFocus) cell->GetComponent<BannerCellView>()->Focus();
    });
    isScrolling = true;
}

bool BannerScroller::HasTheFocus() const {
    UISystem& ui = Shared<UISystem>();
    const Ref<Control> focused = ui.Focused();
    return ui.IsFocusRingShown() && focused && focused->GetNode()->IsInside(GetNode().Get());
}

void BannerScroller::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    StartRest();
}

void BannerScroller::StartRest() {
    timeScrollBefore = Time::Now();
}

}  // namespace Tovrin
