/// Flattens canvases into the one ordered list that painting and hit tests both go through.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Geometry.h"

namespace Engine {

class DrawList;
class Rect;

/// An active node, with all that it inherits from those above it.
struct UIItem {
    Rect* rect = nullptr;
    /// In the node's own space.
    Area area;
    /// From there to the walk's space, which the clip is in.
    Affine transform;
    std::optional<Area> clip;
    Color tint;
    bool takesPointer = true;
    float pixelsPerUnit = 1;
    /// The sorting layer's rank, and the order.
    std::pair<int, int> depth;
    /// Its place in the walk, which decides between equal depths.
    std::size_t sequence = 0;

    Area Bounds() const {
        const Area bounds = transform.Around(area);
        return clip ? bounds.Within(*clip) : bounds;
    }
};

class UIWalk {
public:
    /// Appends the root and its active descendants. Their layout must be resolved.
    static void Collect(Rect& root, const Affine& transform, float pixelsPerUnit, std::vector<UIItem>& items);
    static void SortByDepth(std::vector<UIItem>& items);

    static bool IsHit(const UIItem& item, Vector2 point);
    static void Paint(std::span<const UIItem> items, DrawList& list, bool onScreen);

private:
    static void Visit(UIItem item, std::vector<UIItem>& items);
};

}  // namespace Engine
