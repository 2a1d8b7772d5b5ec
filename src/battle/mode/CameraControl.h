/// The battle's two cameras: the one that follows the hero, and the one that draws the canvases above characters.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Orbisvale::Control {

class CameraControl : public Engine::Component {
public:
    static void Describe(Engine::Fields<CameraControl>& fields);

    const Engine::Ref<Engine::Camera>& CharacterCamera() const { return characterCamera; }
    const Engine::Ref<Engine::Camera>& WorldspaceUICamera() const { return worldspaceUICamera; }
    float CameraDistance() const { return cameraDistance; }
    float MaxPanDistance() const { return maxPanDistance; }

    /// Switches the character camera off until `EnableCamera`.
    void Initialize(float inputMaxPanDistance);
    /// Moves the character camera onto that node. It goes on looking the way it did.
    void SetParent(const Engine::Ref<Engine::Node>& parent) const;
    void EnableCamera() const;
    /// Along its parent's +Z.
    void UpdateCameraDistance(float inputDistance);

private:
    Engine::Ref<Engine::Camera> characterCamera;
    Engine::Ref<Engine::Camera> worldspaceUICamera;
    float cameraDistance = 0;
    float maxPanDistance = 0;
};

}  // namespace Orbisvale::Control
