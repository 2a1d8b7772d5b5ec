/// Moves its content inside the content's parent, by drag, fling and wheel. That parent usually has a `Mask`.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Rect;

class ScrollView : public Component, public DragHandler, public PageScroller {
public:
    static void Describe(Fields<ScrollView>& fields);

    const Ref<Rect>& Content() const { return content; }
    Ref<Rect> Viewport() const;

    /// 0 at the left end, 1 at the right.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float value);
    /// 1 at the top, 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float value);
    /// Moves on by these shares of the viewport: positive goes right, and down the page. False when it cannot.
    bool Advance(Vector2 shares);
    /// Scrolls as little as brings the area, in screen pixels, into the viewport; its top, if it is too tall.
    void Reveal(const Area& screenArea);

    Area PageFrame() const override;
    bool ScrollPage(float shares) override { return Advance({0, shares}); }

    void OnLateUpdate() override;
    void OnDisabled() override;
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vector2 notches) override;

private:
    /// By how much the content is larger than the viewport.
    Vector2 Overflow() const;
    /// How much of the content lies left of, and below, the viewport.
    Vector2 Hidden() const;
    bool Scrolls(int axis) const;
    void ScrollTo(int axis, float hidden);
    void Shift(Vector2 distance);
    void ShowThumb();

    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    /// Optional: stretched over the shown share of its parent, and hidden when all fits.
    Ref<Rect> thumb;

    bool dragging = false;
    Vector2 draggedThisFrame;
    Vector2 velocity;
};

}  // namespace Engine
