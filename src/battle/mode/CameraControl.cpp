/*
 * Steers the character camera through its node, which is switched off at first, hung on a parent,
 * shifted along that parent's Z axis and switched on.
 */
#include "battle/mode/CameraControl.h"

#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::Control::CameraControl);

using namespace Engine;

namespace Orbisvale::Control {

void CameraControl::Describe(Fields<CameraControl>& fields) {
    fields.Add("characterCamera", &CameraControl::characterCamera)
        .Add("worldspaceUICamera", &CameraControl::worldspaceUICamera)
        .Add("cameraDistance", &CameraControl::cameraDistance)
        .Add("maxPanDistance", &CameraControl::maxPanDistance);
}

void CameraControl::Initialize(float inputMaxPanDistance) {
    maxPanDistance = inputMaxPanDistance;
    characterCamera->GetNode()->SetActive(false);
}

void CameraControl::SetParent(const Ref<Node>& parent) const {
    // Keeping the world transform preserves the rotation; the position is overwritten right after.
    characterCamera->GetNode()->SetParent(parent, EKeep::World);
    // This discards the offset of an earlier `UpdateCameraDistance`, which therefore has to be
    // called after attaching.
    characterCamera->GetNode()->SetLocalPosition(kZero);
}

void CameraControl::EnableCamera() const {
    characterCamera->GetNode()->SetActive(true);
}

void CameraControl::UpdateCameraDistance(float inputDistance) {
    cameraDistance = inputDistance;
    characterCamera->GetNode()->SetLocalPosition(kForward * cameraDistance);
}

}  // namespace Orbisvale::Control
