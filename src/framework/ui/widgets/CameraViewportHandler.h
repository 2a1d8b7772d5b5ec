/// Keeps the camera on its node, and any overlay cameras, at one aspect ratio, with black bars for the rest.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

class CameraViewportHandler : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraViewportHandler>& fields);

    void OnStart() override;
    void OnUpdate() override { ApplyViewport(); }

private:
    void ApplyViewport();

    float targetAspect = 16.0f / 9;
    std::vector<Engine::Ref<Engine::Camera>> overlayCameras;
    Engine::Ref<Engine::Camera> baseCamera;
};
