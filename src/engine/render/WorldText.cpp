/*
 * Lays a string out in raster pixels on each Submit and paints it into the pass's overlay list
 * through a matrix that carries those pixels into the world.
 */
#include "engine/render/WorldText.h"

#include "engine/render/CameraPass.h"
#include "engine/scene/Registration.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

/// Glyphs are rasterised once, this many pixels high, and scaled from there.
constexpr float kRasterSize = 40;
constexpr float kOutlineWidth = 3.5f;

}  // namespace

ENGINE_COMPONENT(WorldText);

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("text", &WorldText::text).Add("size", &WorldText::size).Add("faceCamera", &WorldText::faceCamera);
}

void WorldText::Submit(CameraPass& pass) {
    if (text.empty()) return;
    const Node& node = *GetNode();
    const Vector3 scale = node.WorldScale() * size;
    // A deliberately generous radius: one full diagonal for each byte of the text, so a long line
    // is not culled while its end is in view.
    if (!pass.Sees(Bounds::Around(node.Position(), glm::length(scale) * static_cast<float>(text.size())))) return;

    // Dividing by the raster size makes 40 layout pixels span one font size: at size 2 and scale
    // 1, a pixel is 0.05 units.
    const Vector3 right = (faceCamera ? pass.right : node.Right()) * (scale.x / kRasterSize);
    const Vector3 up = (faceCamera ? pass.up : node.Up()) * (scale.y / kRasterSize);
    const TextLayout layout = LayOutText(text, {.size = kRasterSize, .weight = EWeight::Black});
    const Material& look = CurrentMaterial();
    pass.overlay.SetTransform(Matrix4(Vector4(right, 0), Vector4(up, 0), Vector4(0), Vector4(node.Position(), 1)));
    PaintText(pass.overlay, layout,
              {.transform = {.origin = layout.size * Vector2(-0.5f, 0.5f)},
               .color = look.color,
               .tint = color * kWhite.WithAlpha(look.Opacity()),
               .outline = look.outline,
               .outlineWidth = kOutlineWidth,
               .onScreen = false});
    // The overlay list is shared with whatever is drawn after this, which must not inherit the
    // matrix.
    pass.overlay.SetTransform(std::nullopt);
}

}  // namespace Engine
