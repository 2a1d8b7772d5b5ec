/*
 * Draws flat marks at the pass's ground height, whatever the height of their node. On each
 * submission a component works out its centre and half extents, gives up if the pass cannot see
 * them, and otherwise begins a batch of ground quads before adding its one quad. The batch carries
 * the texture and the order, so it must be begun first.
 */
#include "engine/render/GroundDecal.h"

#include "engine/core/Shared.h"
#include "engine/render/CameraPass.h"
#include "engine/render/EffectTextures.h"
#include "engine/scene/Registration.h"

namespace Engine {
namespace {

/// Beneath every decal.
constexpr int kShadowOrder = -1000;
/// A shadow keeps a hint of the sky's colour.
constexpr Color kShadowColor{0.03f, 0.03f, 0.1f, 1};

}  // namespace

ENGINE_COMPONENT(GroundDecal);
ENGINE_COMPONENT(BlobShadow);

void GroundDecal::Describe(Fields<GroundDecal>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("size", &GroundDecal::size).Add("spin", &GroundDecal::spin).Add("order", &GroundDecal::order);
}

void GroundDecal::Submit(CameraPass& pass) {
    const Node& node = *GetNode();
    const Material& look = CurrentMaterial();
    const Vector3 centre = WithY(node.Position(), CameraPass::kGroundHeight);
    const Vector2 half = size * Vector2(node.WorldScale().x, node.WorldScale().z) * (look.scale / 2);
    // Half the diagonal covers the quad at any yaw: half sides of 3 and 4 give a radius of 5.
    if (!pass.Sees(Bounds::Around(centre, glm::length(half)))) return;

    // Only the yaw is taken from the node, so a tilted node still leaves its mark flat.
    const Quaternion turn = AngleAxis(node.EulerAngles().y + look.rotation + spin * Time::Now(), kUp);
    pass.BeginGroundQuads(Brush::Of(look), order);
    pass.AddQuad(centre, turn * kRight * half.x, turn * kForward * half.y, FlatColor());
}

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("radius", &BlobShadow::radius).Add("strength", &BlobShadow::strength);
}

void BlobShadow::Submit(CameraPass& pass) {
    const Vector3 centre = WithY(GetNode()->Position(), CameraPass::kGroundHeight);
    // The texture is half dark at about three quarters of its own radius.
    const float reach = 1.35f * radius * std::abs(GetNode()->WorldScale().x);
    if (!pass.Sees(Bounds::Around(centre, reach))) return;

    pass.BeginGroundQuads({.texture = Shared<EffectTextures>().shadow->GetTexture()}, kShadowOrder);
    // Of the renderer's own colour only the alpha counts here, as a factor on the strength.
    pass.AddQuad(centre, kRight * reach, kForward * reach, kShadowColor.WithAlpha(strength * color.a));
}

}  // namespace Engine
