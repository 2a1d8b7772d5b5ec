#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"

namespace Engine {
namespace {

constexpr float kWheelStep = 96;
/// The share of its speed that a fling still has after a second.
constexpr float kCoasting = 0.03f;
constexpr float kRestingSpeed = 8;
/// Less than this is rounding, and no reason to move anything.
constexpr float kNegligible = 0.01f;

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content).Add("thumb", &ScrollView::thumb);
    fields.Add("horizontal", &ScrollView::horizontal).Add("vertical", &ScrollView::vertical);
}

Ref<Rect> ScrollView::Viewport() const {
    return Rect::Of(content->GetNode()->Parent());
}

float ScrollView::HorizontalPosition() const {
    return Scrolls(0) ? Clamp01(Hidden().x / Overflow().x) : 0;
}

void ScrollView::SetHorizontalPosition(float value) {
    velocity.x = 0;
    ScrollTo(0, value * Overflow().x);
}

float ScrollView::VerticalPosition() const {
    return Scrolls(1) ? Clamp01(Hidden().y / Overflow().y) : 1;
}

void ScrollView::SetVerticalPosition(float value) {
    velocity.y = 0;
    ScrollTo(1, value * Overflow().y);
}

bool ScrollView::Advance(Vector2 shares) {
    const Vector2 before = Hidden();
    velocity = Vector2(0);
    Shift(Vector2(-shares.x, shares.y) * Viewport()->Size());
    return glm::distance(before, Hidden()) > kNegligible;
}

Area ScrollView::PageFrame() const {
    return IsAtWork() && content ? Viewport()->ScreenArea() : Area{};
}

void ScrollView::Reveal(const Area& screenArea) {
    const Ref<Rect> viewport = Viewport();
    const Area frame = viewport->ScreenArea();
    Vector2 distance(0);
    if (screenArea.min.x < frame.min.x || screenArea.Size().x > frame.Size().x) {
        distance.x = frame.min.x - screenArea.min.x;
    } else if (screenArea.max.x > frame.max.x) {
        distance.x = frame.max.x - screenArea.max.x;
    }
    if (screenArea.max.y > frame.max.y || screenArea.Size().y > frame.Size().y) {
        distance.y = frame.max.y - screenArea.max.y;
    } else if (screenArea.min.y < frame.min.y) {
        distance.y = frame.min.y - screenArea.min.y;
    }
    if (distance == Vector2(0)) return;
    velocity = Vector2(0);
    const Vector2 center = frame.Center();
    Shift(viewport->ScreenToLocal(center + distance) - viewport->ScreenToLocal(center));
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (dragging) {
        if (seconds > 0) velocity = Lerp(velocity, std::exchange(draggedThisFrame, {}) / seconds, 0.5f);
    } else {
        velocity = glm::length(velocity) < kRestingSpeed ? Vector2(0) : velocity * std::pow(kCoasting, seconds);
        // At rest this still brings content that has shrunk back into view.
        Shift(velocity * seconds);
    }
    ShowThumb();
}

void ScrollView::OnDisabled() {
    dragging = false;
    velocity = Vector2(0);
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
    return Scrolls(std::abs(event.delta.x) > std::abs(event.delta.y) ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = draggedThisFrame = Vector2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Ref<Rect> viewport = Viewport();
    const Vector2 distance =
        viewport->ScreenToLocal(event.position) - viewport->ScreenToLocal(event.position - event.delta);
    draggedThisFrame += distance;
    Shift(distance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

bool ScrollView::OnWheel(Vector2 notches) {
    if (!Scrolls(0) && !Scrolls(1)) return false;
    // Most mice have one wheel, so it also drives a view that only scrolls across.
    if (!vertical) notches.x -= notches.y;
    velocity = Vector2(0);
    Shift(-notches * kWheelStep);
    return true;
}

Vector2 ScrollView::Overflow() const {
    return content->Size() - Viewport()->Size();
}

Vector2 ScrollView::Hidden() const {
    const Area area = content->LocalArea();
    return Viewport()->LocalArea().min - area.min - Vector2(content->GetNode()->LocalPosition());
}

bool ScrollView::Scrolls(int axis) const {
    return (axis == 0 ? horizontal : vertical) && Overflow()[axis] > kNegligible;
}

void ScrollView::ScrollTo(int axis, float hidden) {
    if (!(axis == 0 ? horizontal : vertical)) return;
    Vector2 place = content->AnchoredPosition();
    const float distance = Scrolls(axis) ? Hidden()[axis] - Clamp(hidden, 0.0f, Overflow()[axis]) : -place[axis];
    if (!(std::abs(distance) > kNegligible)) return;
    place[axis] += distance;
    content->SetAnchoredPosition(place);
}

void ScrollView::Shift(Vector2 distance) {
    const Vector2 hidden = Hidden() - distance;
    for (const int axis : {0, 1}) ScrollTo(axis, hidden[axis]);
}

void ScrollView::ShowThumb() {
    if (!thumb) return;
    const int axis = vertical ? 1 : 0;
    thumb->GetNode()->SetActive(Scrolls(axis));
    if (!Scrolls(axis)) return;

    const float length = content->Size()[axis];
    Anchors shown{Vector2(0), Vector2(1)};
    shown.min[axis] = Hidden()[axis] / length;
    shown.max[axis] = shown.min[axis] + Viewport()->Size()[axis] / length;
    thumb->SetAnchors(shown);
}

}  // namespace Engine
