/// A picture or, as a `Panel`, plain colour. Both can be rounded, shaded, outlined, shadowed and partly filled.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;
class Shape;

/// The way in which the shown part grows with the fill amount. The round ones start at the top.
enum class EFill { None, Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Paints nothing without a sprite.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    /// Gives the rectangle the sprite's size in pixels.
    void SetNativeSize();

    float FillAmount() const { return amount; }
    void SetFillAmount(float value) { amount = Clamp01(value); }

    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Paint(const PaintContext& context, const Area& area) override;

    EFill fill = EFill::None;
    /// The whole picture fits inside the rectangle.
    bool preserveAspect = false;
    /// The picture covers the rectangle and is cropped. This wins over `preserveAspect`.
    bool cover = false;
    Color outline = kClear;

protected:
    void PaintShape(const PaintContext& context, const Area& area) const;

private:
    void ReadStyle(const JsonInput& in);
    Area PictureArea(const Area& area) const;
    void PaintShadow(const PaintContext& context, const Area& area) const;
    void PaintBody(const PaintContext& context, const Area& area, const Area& picture) const;
    void AddSlices(Shape& shape, const Area& area) const;
    Color ColorAt(const Area& area, Vector2 point) const;
    void PaintOutline(const PaintContext& context, const Area& area) const;
    void CutToFill(Shape& shape, const Area& area) const;

    std::shared_ptr<Sprite> sprite;
    /// The sprite's edges that keep their size while its middle stretches.
    Insets slice;
    float amount = 1;
    /// Top left, top right, bottom right, bottom left; at most half of the shorter side.
    Vector4 radius{0};
    /// The colour at the bottom, or at the right when `sideways`.
    std::optional<Color> gradient;
    /// A factor on the colour at that end, so that a gradient follows a change of colour.
    float shade = 1;
    bool sideways = false;
    float outlineWidth = 2;
    Color shadow = kClear;
    float shadowBlur = 24;
    Vector2 shadowOffset{0, -8};
};

class Panel final : public Image {
public:
    void Paint(const PaintContext& context, const Area& area) override { PaintShape(context, area); }
};

}  // namespace Engine
