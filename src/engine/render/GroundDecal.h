/// Flat marks on the ground beneath a node. They lie under everything that stands there, and over each other in order.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Paints its material's texture, top edge forward. It follows the node's yaw and scale, but not its height.
class GroundDecal : public Renderer {
public:
    static void Describe(Fields<GroundDecal>& fields);

    void Submit(CameraPass& pass) override;

    /// Across, and along the node's forward direction.
    Vector2 size{2};

private:
    /// Degrees a second.
    float spin = 0;
    int order = 0;
};

/// A soft dark spot, which ties a character or a prop to the ground.
class BlobShadow : public Renderer {
public:
    static void Describe(Fields<BlobShadow>& fields);

    void Submit(CameraPass& pass) override;

private:
    float radius = 0.7f;
    float strength = 0.45f;
};

}  // namespace Engine
