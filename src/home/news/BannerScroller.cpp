#include "home/news/BannerScroller.h"

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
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
    if (Time::Now() - timeScrollBefore < timeBetweenScroll) return;

    isScrolling = true;
    indexCurrent = indexCurrent + 1 < CellCount() ? indexCurrent + 1 : 0;
    scroller->JumpTo(indexCurrent, tweenTypeScroll, tweenTimeScroll, [self = Ref<BannerScroller>(this)] {
        if (!self) return;
        self->isScrolling = false;
        self->StartRest();
    });
}

void BannerScroller::OnEndDrag(const PointerEvent&) {
    isDragging = false;
    StartRest();
}

void BannerScroller::StartRest() {
    timeScrollBefore = Time::Now();
}

}  // namespace Tovrin
