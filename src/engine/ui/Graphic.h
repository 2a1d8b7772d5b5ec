/// The base of whatever paints a node's rectangle. A node may carry several; they are painted in order.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class DrawList;
class Material;
class Rect;

struct PaintContext {
    DrawList& list;
    /// From the node's own space to the list's.
    Affine transform;
    /// From groups and control states above; it multiplies every colour.
    Color tint;
    /// How fine the detail should be. It ignores the scales of nodes, so that animating one rasterises nothing anew.
    float pixelsPerUnit = 1;
    /// Whether the list's space is pixels.
    bool onScreen = true;
};

class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    Ref<Rect> GetRect() const;

    /// What an automatic size follows.
    virtual float NaturalWidth() { return 0; }
    virtual float NaturalHeight(float /*width*/) { return 0; }
    /// `area` is the rectangle, in the node's own space.
    virtual void Paint(const PaintContext& context, const Area& area) = 0;

    bool blocksPointer = true;
    /// Null for the usual look. Its `grey`, and any `blend` but the opaque one, apply.
    std::shared_ptr<Material> material;

protected:
    void InvalidateLayout() const;

    Color color = kWhite;
};

}  // namespace Engine
