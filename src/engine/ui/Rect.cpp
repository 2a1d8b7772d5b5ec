#include "engine/ui/Rect.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIGroup.h"

namespace Engine {
namespace {

float ReadLength(const JsonInput& in) {
    return in.IsText() && in.AsText() == "auto" ? Rect::kAuto : in.AsFloat();
}

template <class T>
void TakeIfItIs(Ref<T>& part, Component* component) {
    if (auto* match = dynamic_cast<T*>(component)) part = match;
}

}  // namespace

ENGINE_COMPONENT(Rect);

void Rect::Describe(Fields<Rect>& fields) {
    fields.Add("anchor", &Rect::anchor).Add("pivot", &Rect::pivot).Add("position", &Rect::position);
    fields.Add("size", &Rect::wanted).Add("minSize", &Rect::minSize).Add("maxSize", &Rect::maxSize);
    fields.Shorthand<&Rect::ReadWidth>("width").Shorthand<&Rect::ReadHeight>("height");
    fields.Add("margin", &Rect::margin).Add("grow", &Rect::grow).Add("floating", &Rect::floating);
}

void Rect::ReadWidth(const JsonInput& in) {
    wanted.x = ReadLength(in);
}

void Rect::ReadHeight(const JsonInput& in) {
    wanted.y = ReadLength(in);
}

Ref<Rect> Rect::Of(Node* node) {
    if (!node) return nullptr;
    if (auto rect = node->GetComponent<Rect>()) return rect;
    return node->AddComponent<Rect>();
}

Anchors Rect::GetAnchors() const {
    if (anchor) return *anchor;
    const Vector2 inset(wanted.x < 0 ? 0 : 0.5f, wanted.y < 0 ? 0 : 0.5f);
    return {inset, 1.0f - inset};
}

void Rect::SetAnchors(const Anchors& value) {
    if (anchor && anchor->min == value.min && anchor->max == value.max) return;
    anchor = value;
    InvalidateLayout();
}

Vector2 Rect::Pivot() const {
    if (pivot) return pivot->at;
    const auto [low, high] = GetAnchors();
    return {low.x == high.x ? low.x : 0.5f, low.y == high.y ? low.y : 0.5f};
}

void Rect::SetPivot(Vector2 value) {
    if (pivot && pivot->at == value) return;
    pivot = Alignment{value};
    InvalidateLayout();
}

Vector2 Rect::AnchoredPosition() {
    return RestingPosition() + position;
}

void Rect::SetAnchoredPosition(Vector2 value) {
    const Vector2 offset = value - RestingPosition();
    if (std::exchange(position, offset) != offset) InvalidateParent();
}

void Rect::SetMargin(const Insets& value) {
    if (std::exchange(margin, value) != value) InvalidateLayout();
}

Vector2 Rect::Size() {
    ResolveLayout();
    return result.size;
}

void Rect::SetSize(Vector2 value) {
    if (std::exchange(wanted, value) != value) InvalidateLayout();
}

Area Rect::LocalArea() {
    ResolveLayout();
    return LaidOutArea();
}

std::array<Vector3, 4> Rect::WorldCorners() {
    const Area area = LocalArea();
    const auto corner = [&](float x, float y) { return GetNode()->ToWorld(Vector3(area.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Area Rect::ScreenArea() {
    const Area area = LocalArea();
    return Affine::Flatten(GetNode()->WorldMatrix()).Around(area);
}

Vector2 Rect::ScreenToLocal(Vector2 screenPoint) {
    ResolveLayout();
    return Affine::Flatten(GetNode()->WorldMatrix()).Undo(screenPoint);
}

void Rect::ResolveLayout() {
    Arranger::Resolve(*GetNode());
}

// A stale rectangle's ancestors are all stale, so the climb ends at the first one.
void Rect::InvalidateLayout() {
    if (std::exchange(result.stale, true)) return;
    result.contentWidth.reset();
    result.contentHeight.reset();
    InvalidateParent();
}

void Rect::InvalidateParent() {
    const Node* node = GetNode();
    const Node* parent = node ? node->Parent().Get() : nullptr;
    if (const auto rect = parent ? parent->GetComponent<Rect>() : nullptr) rect->InvalidateLayout();
}

void Rect::OnParentChanged() {
    result.placed = false;
    result.slot.reset();
    InvalidateLayout();
}

const Rect::Parts& Rect::GetParts() {
    const auto& components = GetNode()->ComponentList();
    if (parts.count == components.size() && parts.newest == components.back()->Id()) return parts;

    parts = {.newest = components.back()->Id(), .count = components.size()};
    for (const auto& owned : components) {
        Component* component = owned.get();
        if (auto* graphic = dynamic_cast<Graphic*>(component)) parts.graphics.emplace_back(graphic);
        if (dynamic_cast<PressHandler*>(component) || dynamic_cast<DragHandler*>(component)) {
            parts.pointerHandlers.emplace_back(component);
        }
        TakeIfItIs(parts.layout, component);
        TakeIfItIs(parts.canvas, component);
        TakeIfItIs(parts.group, component);
        TakeIfItIs(parts.mask, component);
        TakeIfItIs(parts.control, component);
    }
    return parts;
}

Vector2 Rect::MarginShift() const {
    const auto [low, high] = GetAnchors();
    const Vector2 toward = glm::mix(Pivot(), low, glm::equal(low, high));
    return margin.min * (1.0f - toward) - margin.max * toward;
}

Vector2 Rect::RestingPosition() {
    const Ref<Node> parent = GetNode()->Parent();
    if (floating || !parent || !parent->GetComponent<Layout>()) return MarginShift();
    ResolveLayout();
    return result.slot.value_or(MarginShift());
}

}  // namespace Engine
