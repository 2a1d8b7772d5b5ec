/*
 * Divides an item's anchored x by the content's width to get a scroll position from 0 to 1.
 */
#include "framework/ui/widgets/AutoScroll.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

ENGINE_COMPONENT(AutoScroll);

using namespace Engine;

void AutoScroll::OnCreated() {
    scrollRect = GetComponent<ScrollView>();
    contentRect = scrollRect->Content();
}

void AutoScroll::ScrollTo(const Ref<Rect>& item) {
    const float contentWidth = contentRect->Width();
    if (contentWidth <= 0) return;

    float x = item->AnchoredPosition().x;
    if (x <= item->Width()) x = 0;
    if (x >= contentWidth - item->Width()) x = contentWidth;
    // With content 1000 wide and an item 100 wide, x 80 gives 0, x 500 gives 0.5 and x 950 gives
    // 1.
    scrollRect->SetHorizontalPosition(x / contentWidth);
}
