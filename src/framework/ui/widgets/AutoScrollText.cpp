/*
 * A coroutine waits, works out where the next line lies and starts a tween towards it, until its
 * token is cancelled or there is nothing to scroll. StartScroll ends any earlier run before it
 * begins a new one, and disabling or destroying the component ends the run too.
 */
#include "framework/ui/widgets/AutoScrollText.h"

#include <cmath>

#include "engine/scene/Registration.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UITween.h"

ENGINE_COMPONENT(AutoScrollText);

using namespace Engine;

namespace {

/// A vertical position up to this counts as the bottom.
constexpr float kAtBottom = 0.01f;

}  // namespace

void AutoScrollText::Describe(Fields<AutoScrollText>& fields) {
    fields.Add("scrollTimePerLine", &AutoScrollText::scrollTimePerLine)
        .Add("tweenDuration", &AutoScrollText::tweenDuration);
}

void AutoScrollText::FindParts() {
    scrollRect = GetComponent<ScrollView>();
    scrollText = scrollRect->Content()->GetNode()->FindComponentBelow<Label>(ESearch::IncludeInactive);
}

void AutoScrollText::StartScroll() {
    // A card may be filled before it has ever been active.
    if (!scrollRect) FindParts();
    // Stops the loop and tween of an earlier call, or two loops would move the same view.
    CleanUp();
    ScrollLoop(cts.Token()).Forget();
}

Task<> AutoScrollText::ScrollLoop(CancellationToken token) {
    scrollRect->SetVerticalPosition(1);
    const float viewportHeight = scrollRect->Viewport()->Height();
    std::size_t line = 0;
    while (true) {
        co_await Wait::RealSeconds(scrollTimePerLine, token);
        const float overflow = scrollRect->Content()->Height() - viewportHeight;
        const std::vector<TextLine> lines = scrollText->GetLayout().lines;
        // A text that fits, or has no lines, ends the loop for good; only another StartScroll
        // resumes it.
        if (overflow <= 0 || lines.empty()) co_return;
        if (line >= lines.size()) line = 0;

        // Position 1 is the top and 0 the bottom. With an overflow of 200, a line at -50 gives
        // 0.75, and one at -300 is clamped to 0.
        const float target = Clamp01(1 - std::abs(lines[line++].top) / overflow);
        currentTween = UITween::ScrollVertically(scrollRect, target, tweenDuration).InRealTime();
        // The tween is not awaited, so this tests where the view stands as the step begins. Once
        // at the bottom, it rests for one more wait and jumps back to the top.
        if (scrollRect->VerticalPosition() > kAtBottom) continue;

        line = 0;
        co_await Wait::RealSeconds(scrollTimePerLine, token);
        scrollRect->SetVerticalPosition(1);
    }
}

void AutoScrollText::CleanUp() {
    cts.Cancel();
    currentTween.Kill();
}
