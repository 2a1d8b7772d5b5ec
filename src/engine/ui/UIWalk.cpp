/*
 * Flattens a node tree, parents before children, into items that carry what each node inherits:
 * transform, tint, clip, depth and whether the pointer may hit it. Collecting appends to the
 * caller's list, so several roots can share one; sorting then puts lower depths first, and
 * painting follows the list, so later items cover earlier ones. Items hold plain pointers to their
 * rectangles, so a list must not be used after its nodes are gone.
 */
#include "engine/ui/UIWalk.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Shared.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIGroup.h"

namespace Engine {
namespace {

/// How far a shadow or an outline may reach beyond its rectangle, in the canvas's units.
constexpr float kOverhang = 64;

Affine LocalTransform(const Node& node) {
    const Vector3 scale = node.LocalScale();
    const Quaternion rotation = node.LocalRotation();
    if (rotation == Quaternion()) return {{scale.x, 0}, {0, scale.y}, Vector2(node.LocalPosition())};
    // The turned axes lose their z, so a node turned 60 degrees about the vertical axis keeps cos
    // 60 = 0.5 of its width.
    return {Vector2(rotation * kRight) * scale.x, Vector2(rotation * kUp) * scale.y, Vector2(node.LocalPosition())};
}

template <class T>
bool IsOn(const Ref<T>& component) {
    return component && component->IsEnabled();
}

DrawStyle StyleOf(const Graphic& graphic, DrawStyle style) {
    if (!graphic.material) return style;
    style.grey = graphic.material->grey;
    // An opaque material leaves the list's own blend in force, while its grey is taken over in
    // either case.
    if (graphic.material->blend != EBlend::Opaque) style.blend = graphic.material->blend;
    return style;
}

}  // namespace

void UIWalk::Collect(Rect& root, const Affine& transform, float pixelsPerUnit, std::vector<UIItem>& items) {
    Visit({.rect = &root, .transform = transform, .pixelsPerUnit = pixelsPerUnit}, items);
}

// The item comes by value, so what one node changes reaches its descendants but not its siblings.
void UIWalk::Visit(UIItem item, std::vector<UIItem>& items) {
    const Rect::Parts& parts = item.rect->GetParts();
    if (parts.canvas) {
        // Returning before the push drops the canvas together with everything below it.
        if (!parts.canvas->IsEnabled()) return;
        // A nested canvas replaces the inherited depth for its whole subtree; nothing is added to
        // the outer one.
        item.depth = {Shared<Theme>().SortingRank(parts.canvas->sortingLayer), parts.canvas->sortingOrder};
    }
    if (IsOn(parts.group)) {
        item.tint.a *= parts.group->Alpha();
        // Once a group has let the pointer through, no group further down can take it back.
        item.takesPointer &= parts.group->blocksPointer;
    }
    if (IsOn(parts.control)) item.tint = item.tint * parts.control->StateTint();
    item.area = item.rect->LaidOutArea();
    // The index in the shared list keeps counting over several roots, so no two items of a list
    // have the same one.
    item.sequence = items.size();
    items.push_back(item);

    // Set after the push, so a mask does not clip its own graphics. The bounds are already cut by
    // the outer clip, so nested masks can only narrow it.
    if (IsOn(parts.mask)) item.clip = item.Bounds();
    // The loop overwrites the item's transform, so without this copy the second child would be
    // placed relative to the first.
    const Affine transform = item.transform;
    for (const auto& child : item.rect->GetNode()->ChildList()) {
        // What is about to go has already given up its place in the layout.
        if (!child->IsSwitchedOn() || child->IsDestroyRequested()) continue;
        item.rect = Rect::Of(child.get());
        item.transform = transform * LocalTransform(*child);
        Visit(item, items);
    }
}

void UIWalk::SortByDepth(std::vector<UIItem>& items) {
    const auto lower = [](const UIItem& a, const UIItem& b) {
        return std::tie(a.depth, a.sequence) < std::tie(b.depth, b.sequence);
    };
    // The sequence leaves no ties, so an unstable sort still keeps the walk's order within a
    // depth.
    if (!std::is_sorted(items.begin(), items.end(), lower)) std::sort(items.begin(), items.end(), lower);
}

bool UIWalk::IsHit(const UIItem& item, Vector2 point) {
    if (!item.takesPointer || !item.Bounds().Contains(point)) return false;
    // The bounds are an upright box around the node. Taking the point back into the node's space
    // rules out the empty corners of a turned one.
    if (!item.area.Contains(item.transform.Undo(point))) return false;
    const Rect::Parts& parts = item.rect->GetParts();
    const auto blocks = [](const Ref<Graphic>& graphic) { return IsOn(graphic) && graphic->blocksPointer; };
    return std::any_of(parts.graphics.begin(), parts.graphics.end(), blocks) ||
           std::any_of(parts.pointerHandlers.begin(), parts.pointerHandlers.end(), IsOn<Component>);
}

void UIWalk::Paint(std::span<const UIItem> items, DrawList& list, bool onScreen) {
    const DrawStyle usual = list.style;
    for (const UIItem& item : items) {
        const auto& graphics = item.rect->GetParts().graphics;
        if (graphics.empty() || item.tint.a <= 0 || item.transform.Determinant() == 0) continue;
        // The area grows before the test, or a shadow that reaches into the clip would vanish as
        // soon as its rectangle had left it.
        if (item.clip && item.transform.Around(item.area.Grown(kOverhang)).Within(*item.clip).IsEmpty()) continue;

        if (item.clip) list.PushClip(item.clip->min, item.clip->max);
        const PaintContext context{list, item.transform, item.tint, item.pixelsPerUnit, onScreen};
        for (const Ref<Graphic>& graphic : graphics) {
            if (!IsOn(graphic)) continue;
            // Derived from the style on entry each time, so one graphic's material does not carry
            // over to the next.
            list.style = StyleOf(*graphic, usual);
            Guarded([&] { graphic->Paint(context, item.area); });
        }
        if (item.clip) list.PopClip();
    }
    list.style = usual;
}

}  // namespace Engine
