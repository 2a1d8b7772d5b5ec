/// The rectangle of an interface node: how it hangs on its parent, and where that puts it. Every node under a canvas
/// gets one. Layout is lazy: whatever reads a size or a place gets the current one, on inactive nodes too.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class Canvas;
class Control;
class Graphic;
class Layout;
class Mask;
class UIGroup;

class Rect final : public Component {
public:
    /// A width or height that follows the content.
    static constexpr float kAuto = -1;

    static void Describe(Fields<Rect>& fields);
    /// The node's rectangle, added if it has none yet.
    static Ref<Rect> Of(Node* node);

    /// Unless set, it is centred along an axis that has a size, and stretches along one that has none.
    Anchors GetAnchors() const;
    void SetAnchors(const Anchors& value);
    /// The point that it is placed, scaled and turned by. Unless set, it follows the anchors.
    Vector2 Pivot() const;
    void SetPivot(Vector2 value);

    /// Of the pivot, from the anchors; in a row, column or grid, from the parent's top left corner.
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 value);
    /// Keeps it away from the edges that it is anchored to, or from its neighbours in a row or column.
    void SetMargin(const Insets& value);

    /// As laid out.
    Vector2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// An axis that stretches ignores it.
    void SetSize(Vector2 value);
    void SetWidth(float value) { SetSize({value, wanted.y}); }
    void SetHeight(float value) { SetSize({wanted.x, value}); }

    /// Around the pivot, in the node's own space.
    Area LocalArea();
    /// Bottom left, top left, top right, bottom right. On a screen canvas, world coordinates are pixels.
    std::array<Vector3, 4> WorldCorners();
    Area ScreenArea();
    Vector2 ScreenToLocal(Vector2 screenPoint);

    /// Brings the whole tree's layout up to date; it costs nothing when nothing has changed.
    void ResolveLayout();
    /// For a component whose content has changed its size.
    void InvalidateLayout();

    void OnChildrenChanged() override { InvalidateLayout(); }
    void OnParentChanged() override;

private:
    friend class Arranger;
    friend class UIWalk;

    /// The node's components that layout, painting and hit tests ask for.
    struct Parts {
        InstanceId newest = 0;
        std::size_t count = 0;
        std::vector<Ref<Graphic>> graphics;
        std::vector<Ref<Component>> pointerHandlers;
        Ref<Layout> layout;
        Ref<Canvas> canvas;
        Ref<UIGroup> group;
        Ref<Mask> mask;
        Ref<Control> control;
    };

    /// What the last layout worked out.
    struct Result {
        bool stale = true;
        bool placed = false;
        Vector2 size;
        Vector2 pivot;
        Vector2 localPosition;
        /// Where a parent's row, column or grid put the pivot.
        std::optional<Vector2> slot;
        std::optional<float> contentWidth;
        /// A width, and the content's height at that width.
        std::optional<Vector2> contentHeight;
    };

    void ReadWidth(const JsonInput& in);
    void ReadHeight(const JsonInput& in);
    const Parts& GetParts();
    Area LaidOutArea() const { return {-result.size * result.pivot, result.size * (1.0f - result.pivot)}; }
    Vector2 MarginShift() const;
    Vector2 RestingPosition();
    void InvalidateParent();

    std::optional<Anchors> anchor;
    std::optional<Alignment> pivot;
    Vector2 position;
    Vector2 wanted{kAuto};
    Vector2 minSize;
    Vector2 maxSize{1e6f};
    Insets margin;
    /// Its share of what a row or column has left over.
    float grow = 0;
    /// Placed by its anchors although its parent is a row, column or grid.
    bool floating = false;

    Parts parts;
    Result result;
};

}  // namespace Engine
