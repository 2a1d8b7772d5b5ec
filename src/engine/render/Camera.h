/// Looks along its node's +Z. Screen points are pixels from the bottom left.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

enum class EProjection {
    Perspective,
    /// The camera of screen canvases, whose world coordinates are pixels already. It draws nothing itself.
    Screen,
};

class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The first active perspective camera that is not an overlay; false when there is none.
    static Ref<Camera> Main();

    /// z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    Matrix4 ViewProjection() const;
    /// x, y, width and height.
    Vector4 PixelViewport() const;

    void OnEnabled() override;
    void OnDisabled() override;

    EProjection projection = EProjection::Perspective;
    /// From bottom to top, in degrees.
    float fieldOfView = 40;
    float nearPlane = 1;
    float farPlane = 200;
    Color backgroundColor = kBlack;
    /// x, y, width and height, as fractions of the screen. What no camera covers is black.
    Vector4 viewport{0, 0, 1, 1};
    LayerMask layers = LayerMask::All();
    /// Draws after the others, over their picture.
    bool overlay = false;
};

}  // namespace Engine
