/*
 * Sizes and places the rectangles of a tree from the top down. `Resolve` finds the root and
 * `ArrangeRoot` sizes it; from there `Resize`, `ArrangeChildren` and `Place` call each other for
 * each level below. Sizes that depend on content are measured on the way, by asking a rectangle's
 * layout or graphics, and are kept in its `result`. That `result` also tells the next pass which
 * branches it can skip.
 */
#include "engine/ui/Arranger.h"

#include "engine/core/Shared.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"

namespace Engine {

// Climbs to the very top instead of stopping at the first plain node, so the highest ancestor with
// a rectangle or canvas becomes the root.
void Arranger::Resolve(Node& node) {
    Node* top = &node;
    for (Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Rect>() || above->GetComponent<Canvas>()) top = above;
    }
    ArrangeRoot(*Rect::Of(top));
}

void Arranger::ArrangeRoot(Rect& root) {
    const Canvas* canvas = root.GetParts().canvas;
    // Such a root is only sized, with the screen as its parent; its node is not moved or scaled.
    if (!canvas || canvas->space == ECanvasSpace::World) return Resize(root, AnchoredSize(root, Screen::Size()));

    // This makes world coordinates pixels.
    Node& node = *root.GetNode();
    // In a 2560 x 1440 window with a scale of 4/3, the root is 1920 x 1080 units and a centred
    // pivot sits at pixel (1280, 720). The size is divided by the scale because the node
    // multiplies it back.
    const Vector3 scale(canvas->ScaleFactor());
    const Vector3 position(Screen::Size() * root.Pivot(), 0);
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
    if (node.LocalPosition() != position) node.SetLocalPosition(position);
    Resize(root, Screen::Size() / scale.x);
}

void Arranger::Resize(Rect& rect, Vector2 size) {
    // This ends the recursion: a rectangle that is neither stale nor resized keeps its whole
    // branch as it is. A change deep down is therefore reached only if the rectangles above it are
    // stale or resized too.
    if (!rect.result.stale && rect.result.size == size) return;
    rect.result.stale = false;
    rect.result.size = size;
    rect.result.pivot = rect.Pivot();
    ArrangeChildren(rect);
}

void Arranger::ArrangeChildren(Rect& rect) {
    ++Shared<UISystem>().layoutCount;
    const Area area = rect.LaidOutArea();
    const Layout* layout = rect.GetParts().layout;
    if (layout) {
        const std::vector<Rect*> children = FlowChildren(rect);
        const std::vector<Area> slots = layout->Place(children, area.Shrunk(layout->Padding()));
        // Slots are matched to children by index, so a layout must return one for each child, in
        // the same order.
        for (std::size_t index = 0; index < children.size(); ++index) {
            Rect& child = *children[index];
            const Vector2 pivotPosition = slots[index].At(child.Pivot());
            // Measured from the top left corner, with y pointing up: in an area from (0, 0) to
            // (200, 100), a pivot at (50, 80) gives (50, -20).
            child.result.slot = pivotPosition - area.At({0, 1});
            Place(child, pivotPosition, slots[index].Size());
        }
    }
    // Children that the layout left out, because they float, are switched off or are leaving,
    // still get a place by their anchors.
    for (const auto& node : rect.GetNode()->ChildList()) {
        Rect& child = *Rect::Of(node.get());
        if (!layout || !IsInFlow(child, rect)) PlaceByAnchors(child, area);
    }
}

void Arranger::PlaceByAnchors(Rect& rect, const Area& parent) {
    const auto [low, high] = rect.GetAnchors();
    rect.result.slot.reset();
    // The pivot picks a point between the two anchors. With anchors (0, 0) and (1, 1) and a
    // centred pivot that is the parent's middle; with equal anchors the pivot makes no difference
    // here.
    Place(rect, parent.At(glm::mix(low, high, rect.Pivot())) + rect.MarginShift(), AnchoredSize(rect, parent.Size()));
}

void Arranger::Place(Rect& rect, Vector2 pivotPosition, Vector2 size) {
    Node& node = *rect.GetNode();
    // The rectangle's own offset is added to slots and anchored places alike.
    const Vector2 position = pivotPosition + rect.position;
    // A canvas that stood alone before still carries the screen's scale.
    if (!rect.result.placed && rect.GetParts().canvas) node.SetLocalScale(kOne);
    // Only a change is written, so that a tween of the node's own position survives the layout of its siblings.
    if (!rect.result.placed || rect.result.localPosition != position) node.SetLocalPosition(Vector3(position, 0));
    rect.result.placed = true;
    // This is what layout last asked for, not where the node is now, so a node moved by something
    // else is left there until its layout position changes.
    rect.result.localPosition = position;
    Resize(rect, size);
}

// Equal anchors on an axis mean the preferred size, others a stretch less the margins: a parent
// 400 wide, anchors 0 to 1 and margins of 30 in total give 370. The width must come first, as the
// preferred height depends on it.
Vector2 Arranger::AnchoredSize(Rect& rect, Vector2 parentSize) {
    const auto [low, high] = rect.GetAnchors();
    const Vector2 stretched = parentSize * (high - low) - rect.margin.Total();
    const float width = low.x == high.x ? PreferredWidth(rect) : Limited(rect, 0, stretched.x);
    return {width, low.y == high.y ? PreferredHeight(rect, width) : Limited(rect, 1, stretched.y)};
}

// A list that is emptied and refilled in one frame must not count its old entries.
bool Arranger::IsInFlow(const Rect& child, const Rect& parent) {
    const Node& node = *child.GetNode();
    // If the parent is going as well, its children stay in the flow, so it keeps its arrangement
    // until it is gone.
    const bool leaving = node.IsDestroyRequested() && !parent.GetNode()->IsDestroyRequested();
    return !child.floating && node.IsSwitchedOn() && !leaving;
}

std::vector<Rect*> Arranger::FlowChildren(const Rect& rect) {
    std::vector<Rect*> children;
    for (const auto& node : rect.GetNode()->ChildList()) {
        Rect* child = Rect::Of(node.get());
        if (IsInFlow(*child, rect)) children.push_back(child);
    }
    return children;
}

float Arranger::PreferredWidth(Rect& rect) {
    // A size that was set is returned as it is, without the minimum and maximum.
    if (HasSize(rect, 0)) return rect.wanted.x;
    // Kept before the limits are applied, so a change of limits needs no new measurement.
    if (!rect.result.contentWidth) rect.result.contentWidth = ContentWidth(rect);
    return Limited(rect, 0, *rect.result.contentWidth);
}

float Arranger::PreferredHeight(Rect& rect, float width) {
    if (HasSize(rect, 1)) return rect.wanted.y;
    auto& measured = rect.result.contentHeight;
    // `x` is the width that the height in `y` was measured for. Only the latest width is
    // remembered, and another one measures again.
    if (!measured || measured->x != width) measured = Vector2(width, ContentHeight(rect, width));
    return Limited(rect, 1, measured->y);
}

float Arranger::ContentWidth(Rect& rect) {
    const Rect::Parts& parts = rect.GetParts();
    // A layout takes precedence: graphics on the same rectangle do not widen it.
    if (parts.layout) return parts.layout->NaturalWidth(FlowChildren(rect)) + parts.layout->Padding().Total().x;
    float width = 0;
    for (const auto& graphic : parts.graphics) width = std::max(width, graphic->NaturalWidth());
    return width;
}

float Arranger::ContentHeight(Rect& rect, float width) {
    const Rect::Parts& parts = rect.GetParts();
    if (parts.layout) {
        const Vector2 padding = parts.layout->Padding().Total();
        // Children are measured inside the padding: 200 wide with 10 on either side leaves them
        // 180. The vertical padding is then added to their height.
        return parts.layout->NaturalHeight(FlowChildren(rect), width - padding.x) + padding.y;
    }
    float height = 0;
    for (const auto& graphic : parts.graphics) height = std::max(height, graphic->NaturalHeight(width));
    return height;
}

}  // namespace Engine
