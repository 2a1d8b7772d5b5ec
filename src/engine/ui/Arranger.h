/// The layout pass. Widths come first and heights follow from them, since text wraps. Only stale rectangles, and those
/// whose size has changed, place their children again.
#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace Engine {

class Arranger {
public:
    /// Lays out the tree that the node is in.
    static void Resolve(Node& node);

    // What a row or column asks of a child.

    static float PreferredWidth(Rect& rect);
    static float PreferredHeight(Rect& rect, float width);
    static bool HasSize(const Rect& rect, int axis) { return rect.wanted[axis] >= 0; }
    static const Insets& Margin(const Rect& rect) { return rect.margin; }
    static float Growth(const Rect& rect) { return rect.grow; }
    static float Limited(const Rect& rect, int axis, float length) {
        return Clamp(length, rect.minSize[axis], rect.maxSize[axis]);
    }

private:
    static void ArrangeRoot(Rect& root);
    static void Resize(Rect& rect, Vector2 size);
    static void ArrangeChildren(Rect& rect);
    static void PlaceByAnchors(Rect& rect, const Area& parent);
    static void Place(Rect& rect, Vector2 pivotPosition, Vector2 size);
    static Vector2 AnchoredSize(Rect& rect, Vector2 parentSize);
    static bool IsInFlow(const Rect& child, const Rect& parent);
    static std::vector<Rect*> FlowChildren(const Rect& rect);
    static float ContentWidth(Rect& rect);
    static float ContentHeight(Rect& rect, float width);
};

}  // namespace Engine
