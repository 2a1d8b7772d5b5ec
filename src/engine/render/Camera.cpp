/*
 * Converts between world points and a camera's pixels, and keeps the shared stage's list of
 * enabled cameras. The viewport in whole pixels underlies the rest: its shape sets the half extent
 * that both point conversions use, and the aspect of the projection. Cameras join the list as they
 * are enabled and leave it when disabled, so the search for the main one favours the earliest
 * enabled.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Shared.h"
#include "engine/platform/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/Registration.h"

namespace Engine {
namespace {

/// Half the picture's width and height, one unit in front of the camera.
Vector2 HalfExtent(const Camera& camera) {
    // With 40 degrees and 1280 x 720 pixels, the half height is tan 20 = 0.364 and the half width
    // 0.647.
    const Vector4 area = camera.PixelViewport();
    const float halfHeight = std::tan(glm::radians(camera.fieldOfView) / 2);
    return {halfHeight * area.z / area.w, halfHeight};
}

}  // namespace

ENGINE_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("projection", &Camera::projection).Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearPlane", &Camera::nearPlane).Add("farPlane", &Camera::farPlane);
    fields.Add("backgroundColor", &Camera::backgroundColor).Add("viewport", &Camera::viewport);
    fields.Add("layers", &Camera::layers).Add("overlay", &Camera::overlay);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : Shared<Stage>().cameras) {
        if (camera->projection == EProjection::Perspective && !camera->overlay) return camera;
    }
    return nullptr;
}

Vector4 Camera::PixelViewport() const {
    // Rounding can bring a thin viewport down to nothing, so width and height are then held to one
    // pixel; other methods divide by them.
    const Vector4 area = glm::round(viewport * Vector4(Screen::Size(), Screen::Size()));
    return {area.x, area.y, std::max(area.z, 1.0f), std::max(area.w, 1.0f)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    if (projection == EProjection::Screen) return point;
    const Vector3 local = glm::conjugate(GetNode()->Rotation()) * (point - GetNode()->Position());
    // A point level with the camera has no place in the picture and is put at its middle. One
    // behind comes out mirrored, and only its negative z tells.
    const Vector2 centred = local.z == 0 ? Vector2(0) : Vector2(local) / (HalfExtent(*this) * local.z);
    const Vector4 area = PixelViewport();
    return {Vector2(area) + (centred + 1.0f) * Vector2(area.z, area.w) / 2.0f, local.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    if (projection == EProjection::Screen) return {{point, 0}, kForward};
    const Vector4 area = PixelViewport();
    const Vector2 centred = (point - Vector2(area)) / Vector2(area.z, area.w) * 2.0f - 1.0f;
    return {GetNode()->Position(), GetNode()->Rotation() * Normalized(Vector3(centred * HalfExtent(*this), 1))};
}

Matrix4 Camera::ViewProjection() const {
    const Vector4 area = PixelViewport();
    // The translation applies first, then the inverse rotation, which for a unit quaternion is its
    // conjugate.
    const Matrix4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), area.z / area.w, nearPlane, farPlane) * view;
}

void Camera::OnEnabled() {
    Shared<Stage>().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Shared<Stage>().cameras, this);
}

}  // namespace Engine
