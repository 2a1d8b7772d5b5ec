/*
 * Draws a sprite as one textured quad, fitted so that its longer side matches the size. Submit
 * culls first, then takes the quad's axes from the camera or from the node.
 */
#include "engine/render/WorldSprite.h"

#include "engine/render/CameraPass.h"
#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(WorldSprite);

void WorldSprite::Describe(Fields<WorldSprite>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &WorldSprite::sprite).Add("size", &WorldSprite::size);
    fields.Add("faceCamera", &WorldSprite::faceCamera);
}

void WorldSprite::Submit(CameraPass& pass) {
    const Node& node = *GetNode();
    const Vector2 scale = Vector2(node.WorldScale()) * size;
    // Half the diagonal reaches the corners however the quad is turned.
    if (!sprite || !pass.Sees(Bounds::Around(node.Position(), glm::length(scale) / 2))) return;

    const Material& look = CurrentMaterial();
    Brush brush = Brush::Of(look);
    brush.texture = sprite->GetTexture();
    // A 400 x 100 sheet in 2 columns has cells of 200 x 100, giving half sides of 0.5 and 0.25 at
    // scale 1.
    const Vector2 pixels = sprite->Size() / glm::max(Vector2(look.columns, look.rows), 1.0f);
    const Vector2 half = pixels / std::max({pixels.x, pixels.y, 1.0f}) * scale / 2.0f;
    pass.BeginQuads(brush, node.Position());
    if (faceCamera) {
        pass.AddBillboard(node.Position(), pass.right * half.x, pass.up * half.y, FlatColor());
    } else {
        pass.AddQuad(node.Position(), node.Right() * half.x, node.Up() * half.y, FlatColor());
    }
}

}  // namespace Engine
