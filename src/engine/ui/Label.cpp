/*
 * Lays out text for a rectangle and paints it. The finished layout is kept together with the room
 * it was made for, and painting, GetLayout and LayoutOrigin share it through LayoutIn. Setters for
 * whatever affects the layout go through Change, which discards it; natural sizes are measured
 * afresh and leave it alone.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/text/StyledText.h"

namespace Engine {

ENGINE_COMPONENT(Label);

Label::Label() {
    blocksPointer = false;
    Shared<Theme>().Apply("text", "body", *this);
}

void Label::Describe(Fields<Label>& fields) {
    fields.Inherit<Graphic>().Shorthand<&Label::ReadStyle>("style").Add("text", &Label::text);
    fields.Add("size", &Label::size).Add("minSize", &Label::minSize).Add("weight", &Label::weight);
    fields.Add("italic", &Label::italic).Add("uppercase", &Label::uppercase).Add("rich", &Label::rich);
    fields.Add("align", &Label::align).Add("wrap", &Label::wrap).Add("ellipsis", &Label::ellipsis);
    fields.Add("spacing", &Label::spacing).Add("lineSpacing", &Label::lineSpacing);
    fields.Add("outline", &Label::outline).Add("outlineWidth", &Label::outlineWidth);
}

void Label::ReadStyle(const JsonInput& in) {
    if (!Shared<Theme>().Apply("text", in.AsText(), *this)) in.Fail("the theme has no text style " + in.Dump());
}

template <class T>
void Label::Change(T& field, T value) {
    // An equal value keeps the stored layout. Any other clears `layoutRoom`, without which
    // LayoutIn would return the old lines for an unchanged rectangle.
    if (field == value) return;
    field = std::move(value);
    layoutRoom.reset();
    InvalidateLayout();
}

void Label::SetText(std::string value) {
    Change(text, std::move(value));
}

std::string Label::ShownText() const {
    std::u32string shown;
    for (const TextGlyph& glyph : StyleText(text, StyleAt(size))) shown += glyph.character;
    return Text::Encode(shown);
}

void Label::SetFontSize(float value) {
    Change(size, value);
}

void Label::SetAutoSize(float smallest, float largest) {
    // The upper bound is the ordinary font size, so FontSize returns the largest size and not the
    // fitted one.
    Change(minSize, smallest);
    Change(size, largest);
}

void Label::SetWeight(EWeight value) {
    Change(weight, value);
}

void Label::SetUppercase(bool value) {
    Change(uppercase, value);
}

void Label::SetRich(bool value) {
    Change(rich, value);
}

void Label::SetWrap(bool value) {
    Change(wrap, value);
}

void Label::SetCharacterSpacing(float value) {
    Change(spacing, value);
}

void Label::SetAlignment(Vector2 value) {
    Change(align.at, value);
}

// The reference is to the label's own stored layout, which a later change of text or room
// overwrites.
const TextLayout& Label::GetLayout() {
    return LayoutIn(GetRect()->LocalArea().Size());
}

Vector2 Label::LayoutOrigin() {
    return OriginIn(GetRect()->LocalArea());
}

float Label::NaturalWidth() {
    // Measured without wrapping and at the full size, even if the text may shrink.
    return LayOutText(text, StyleAt(size)).size.x;
}

float Label::NaturalHeight(float width) {
    return LayOutText(text, StyleAt(size), {.wrapWidth = wrap ? width : kUnbounded}).size.y;
}

void Label::Paint(const PaintContext& context, const Area& area) {
    if (text.empty() || color.a <= 0) return;
    // Moves the origin from the node's to the layout's, so that glyph positions can be used as
    // they are.
    const Affine transform = context.transform * Affine{.origin = OriginIn(area)};
    PaintText(context.list, LayoutIn(area.Size()),
              {transform, color, context.tint, outline, outlineWidth, context.pixelsPerUnit, context.onScreen});
}

TextStyle Label::StyleAt(float fontSize) const {
    return {fontSize, weight, italic, uppercase, rich, spacing, lineSpacing, align.at.x};
}

// Whole steps down from the full size, so that few sizes are ever rasterised.
float Label::FittingSize(Vector2 room) const {
    // No more than the layout allows, or it would cut a line off a text that was taken to fit.
    constexpr float kSlack = 0.05f;
    if (minSize <= 0) return size;
    // From 20 down to a minimum of 17.5 this tries 20, 19 and 18, and then settles for 17.5
    // untested. A minimum of zero or less turns fitting off.
    for (int step = 0; step < CeilToInt(size - minSize); ++step) {
        const float tried = size - static_cast<float>(step);
        const Vector2 needed = LayOutText(text, StyleAt(tried), {.wrapWidth = wrap ? room.x : kUnbounded}).size;
        if (needed.x <= room.x + kSlack && needed.y <= room.y + kSlack) return tried;
    }
    return std::min(minSize, size);
}

const TextLayout& Label::LayoutIn(Vector2 room) {
    if (layoutRoom == room) return layout;
    layoutRoom = room;
    // Without `ellipsis` the lines may run past the rectangle.
    const TextLimits limits{wrap ? room.x : kUnbounded, ellipsis ? room : Vector2(kUnbounded)};
    return layout = LayOutText(text, StyleAt(FittingSize(room)), limits);
}

Vector2 Label::OriginIn(const Area& area) {
    const Vector2 block = LayoutIn(area.Size()).size;
    // The origin is the block's top left, hence the added height. A block 20 high, centred in an
    // area 100 high, starts 40 + 20 = 60 above the bottom.
    return area.min + (area.Size() - block) * align.at + Vector2(0, block.y);
}

}  // namespace Engine
