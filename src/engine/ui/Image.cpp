/*
 * Paints a sprite or plain colour as up to three layers, from back to front: shadow, body and
 * outline. PaintShape first finds where the picture lies and crops it to the rectangle, and each
 * layer then builds a Shape, cuts it to the fill amount and submits it. Sizes are in the node's
 * units, and `pixelsPerUnit` turns them into pixels where detail or soft edges depend on them.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Shared.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Theme.h"

namespace Engine {
namespace {

// The last value is the widest corner in pixels, capped at half the shorter side: a radius of 40
// in an area of 60 by 50 counts as 25, before `beyond` is added.
Shape RoundedShape(const PaintContext& context, const Area& area, Vector4 radius, float beyond = 0) {
    const float largest = std::max({radius[0], radius[1], radius[2], radius[3]});
    const float drawn = std::min({largest, area.Size().x / 2, area.Size().y / 2});
    return {area, radius, (drawn + beyond) * context.pixelsPerUnit};
}

// In the node's units: 0.25 at two pixels per unit.
float HalfPixel(const PaintContext& context) {
    return 0.5f / context.pixelsPerUnit;
}

}  // namespace

ENGINE_COMPONENT(Image);
ENGINE_COMPONENT(Panel);

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>().Shorthand<&Image::ReadStyle>("style");
    fields.Add("sprite", &Image::sprite).Add("slice", &Image::slice);
    fields.Add("preserveAspect", &Image::preserveAspect).Add("cover", &Image::cover);
    fields.Add("fill", &Image::fill).Add("amount", &Image::amount).Add("radius", &Image::radius);
    fields.Add("gradient", &Image::gradient).Add("shade", &Image::shade).Add("sideways", &Image::sideways);
    fields.Add("outline", &Image::outline).Add("outlineWidth", &Image::outlineWidth);
    fields.Add("shadow", &Image::shadow).Add("shadowBlur", &Image::shadowBlur);
    fields.Add("shadowOffset", &Image::shadowOffset);
}

void Image::ReadStyle(const JsonInput& in) {
    if (!Shared<Theme>().Apply("panels", in.AsText(), *this)) in.Fail("the theme has no panel style " + in.Dump());
}

// The natural size follows the sprite, so a new one must invalidate the layout; setting the same
// one again costs nothing.
void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (value == sprite) return;
    sprite = std::move(value);
    InvalidateLayout();
}

void Image::SetNativeSize() {
    if (sprite) GetRect()->SetSize(sprite->Size());
}

float Image::NaturalWidth() {
    return sprite ? sprite->Size().x : 0;
}

float Image::NaturalHeight(float width) {
    const Vector2 size = sprite ? sprite->Size() : Vector2(0);
    // With `preserveAspect`, a sprite of 200 by 100 at width 50 asks for height 25. Otherwise, or
    // when its width is zero, it asks for its own height.
    return preserveAspect && size.x > 0 ? width * size.y / size.x : size.y;
}

void Image::Paint(const PaintContext& context, const Area& area) {
    if (sprite) PaintShape(context, area);
}

void Image::PaintShape(const PaintContext& context, const Area& area) const {
    // An amount of zero hides everything, shadow included, but only if a fill direction is set.
    if (area.IsEmpty() || (fill != EFill::None && amount <= 0)) return;
    const Area picture = PictureArea(area);
    const Area shown = picture.Within(area);
    if (shown.IsEmpty()) return;

    if (shadow.a > 0) PaintShadow(context, shown);
    // A gradient can be visible at its far end even when `color` itself is clear.
    if (color.a > 0 || gradient) PaintBody(context, shown, picture);
    if (outline.a > 0 && outlineWidth > 0) PaintOutline(context, shown);
}

Area Image::PictureArea(const Area& area) const {
    if (!sprite) return area;
    const Vector2 size = sprite->Size();
    // An empty area makes PaintShape stop, and the division below never meets a zero size.
    if (size.x <= 0 || size.y <= 0) return {};
    if (!preserveAspect && !cover) return area;

    const Vector2 ratio = area.Size() / size;
    // One scale serves both axes. A 200 by 100 sprite in a 100 by 100 area has ratios 0.5 and 1:
    // `cover` takes 1 and overflows at the sides, `preserveAspect` takes 0.5 and leaves bands
    // above and below.
    const Vector2 half = size * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void Image::PaintShadow(const PaintContext& context, const Area& area) const {
    // Offsets as shares of the blur, and the opacity at each: an S curve across the edge.
    constexpr Vector2 kFalloff[] = {{0.75f, 0}, {0.3f, 0.16f}, {-0.2f, 0.8f}, {-0.5f, 1}};
    Shape shape = RoundedShape(context, area.Moved(shadowOffset), radius, shadowBlur / 4);
    // Positive offsets lie outside the edge. A blur of 24 puts the contours at 18, 7.2, -4.8 and
    // -12.
    for (const Vector2& stop : kFalloff) shape.AddContour(stop.x * shadowBlur, shadow.WithAlpha(shadow.a * stop.y));

    // Without a graphics card every covered pixel is costly, so what a solid body hides is left out.
    const bool solid = !sprite && color.a * context.tint.a >= 1 && (!gradient || gradient->a >= 1);
    // The innermost contour lies half the blur inside the shadow's edge. A shadow moved further
    // than that would show its hollow middle beside the body, so it is filled after all.
    if (!solid || glm::length(shadowOffset) > shadowBlur / 2) shape.FillContour();
    // The cut uses the area before the offset, so the shadow ends on the same line as the body.
    CutToFill(shape, area);
    shape.Submit(context, nullptr);
}

void Image::PaintBody(const PaintContext& context, const Area& area, const Area& picture) const {
    const bool sliced = sprite && slice != Insets{};
    const bool upright = context.transform.xAxis.y == 0 && context.transform.yAxis.x == 0;
    Shape shape = RoundedShape(context, area, radius);
    if (sliced) {
        AddSlices(shape, area);
    } else {
        // An opaque outline covers the body's edge, so the body stops under the middle of it and
        // needs no soft rim. An upright box with square corners keeps a hard edge; other shapes
        // fade out over one pixel.
        if (outline.a >= 1 && outlineWidth > 0) {
            shape.AddContour(-outlineWidth / 2, kWhite);
        } else if (radius == Vector4(0) && upright) {
            shape.AddContour(0, kWhite);
        } else {
            shape.AddContour(HalfPixel(context), kWhite.WithAlpha(0));
            shape.AddContour(-HalfPixel(context), kWhite);
        }
        shape.FillContour();
    }

    for (Shape::Point& point : shape.points) {
        point.color = point.color * ColorAt(area, point.position);
        // Measured against the whole picture, not the cropped area, so that `cover` crops the
        // sprite instead of squeezing it. V is flipped because it runs down while Y runs up.
        // Slices already carry their own coordinates.
        const Vector2 fraction = (point.position - picture.min) / picture.Size();
        if (!sliced) point.uv = {fraction.x, 1 - fraction.y};
    }
    CutToFill(shape, area);
    // Sliced edges keep the sprite's own scale, so the texture is chosen for the sprite's size and
    // not for the stretched one.
    const Vector2 drawnSize = sliced ? sprite->Size() : picture.Size();
    const Texture* texture = sprite ? sprite->TextureFor(drawnSize * context.pixelsPerUnit) : nullptr;

    // Screens lie over one another, each with its own backdrop, and a screenful is the dearest thing to draw.
    const bool plainBox = upright && radius == Vector4(0) && fill == EFill::None && outline.a == 0;
    const bool solid = context.list.style.blend == EBlend::Alpha && color.a * context.tint.a >= 1 && !gradient &&
                       (!texture || texture->IsOpaque());
    // The order of the conditions matters: DropIfHiddenBy may run only for a box that covers its
    // whole area opaquely. The flag holds for this one submission and is cleared below, so that
    // the outline does not inherit it.
    context.list.style.solid =
        plainBox && solid && context.list.DropIfHiddenBy({context.transform(area.min), context.transform(area.max)});
    shape.Submit(context, texture);
    context.list.style.solid = false;
}

void Image::AddSlices(Shape& shape, const Area& area) const {
    // Edges shrink, separately on each axis, when they don't fit: 30 left and 30 right in a width
    // of 40 become 20 each, and the middle gets no width. The lower bound of 1 avoids dividing by
    // zero.
    const Vector2 squeeze = glm::min(area.Size() / glm::max(slice.Total(), Vector2(1)), Vector2(1));
    const Vector2 cuts[] = {area.min, area.min + slice.min * squeeze, area.max - slice.max * squeeze, area.max};
    const Vector2 shares[] = {Vector2(0), slice.min / sprite->Size(), 1.0f - slice.max / sprite->Size(), Vector2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            shape.AddQuad({{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}},
                          {{shares[column].x, 1 - shares[row + 1].y}, {shares[column + 1].x, 1 - shares[row].y}});
        }
    }
}

Color Image::ColorAt(const Area& area, Vector2 point) const {
    const Vector2 fraction = (point - area.min) / area.Size();
    const Color end = gradient.value_or(color) * Color{shade, shade, shade};
    // The blend runs from the top down, so a point at a quarter of the height is three quarters of
    // the way to `end`.
    return Lerp(color, end, sideways ? fraction.x : 1 - fraction.y);
}

void Image::PaintOutline(const PaintContext& context, const Area& area) const {
    const float feather = HalfPixel(context);
    // Never thinner than one pixel. At one pixel per unit, a width of 4 puts the contours at 0.5,
    // -0.5, -3.5 and -4.5; at a width of 1 the middle two coincide, so one is left out.
    const float width = std::max(outlineWidth, 2 * feather);
    Shape shape = RoundedShape(context, area, radius);
    shape.AddContour(feather, outline.WithAlpha(0));
    shape.AddContour(-feather, outline);
    if (width > 2 * feather) shape.AddContour(feather - width, outline);
    shape.AddContour(-feather - width, outline.WithAlpha(0));
    CutToFill(shape, area);
    shape.Submit(context, nullptr);
}

void Image::CutToFill(Shape& shape, const Area& area) const {
    if (amount >= 1) return;
    switch (fill) {
        case EFill::None: return;
        case EFill::Right: return shape.Cut(area.At({amount, 0}), {-1, 0});
        case EFill::Left: return shape.Cut(area.At({1 - amount, 0}), {1, 0});
        case EFill::Up: return shape.Cut(area.At({0, amount}), {0, -1});
        case EFill::Down: return shape.Cut(area.At({0, 1 - amount}), {0, 1});
        case EFill::Clockwise:
        case EFill::CounterClockwise: break;
    }

    // A sweep is not convex beyond half a turn, so the half in which it ends is cut on its own.
    const float side = fill == EFill::Clockwise ? 1 : -1;
    const float angle = amount * 2 * kPi;
    // Copied before `shape` is cut, since both halves come from the whole.
    Shape lastHalf = shape;
    lastHalf.Cut(area.Center(), {amount > 0.5f ? -side : side, 0});
    // The angle starts at the top. Clockwise at 0.75, the last half is the left one, and this cut
    // keeps its lower quarter; the full right half is then joined to it.
    lastHalf.Cut(area.Center(), {-side * std::cos(angle), std::sin(angle)});
    if (amount > 0.5f) {
        shape.Cut(area.Center(), {side, 0});
        shape.Append(lastHalf);
    } else {
        shape = std::move(lastHalf);
    }
}

}  // namespace Engine
