/*
 * On start and on every update, fits a centred viewport of the target aspect into the screen and
 * gives it to the base camera and the overlays alike.
 */
#include "framework/ui/widgets/CameraViewportHandler.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(CameraViewportHandler);

using namespace Engine;

void CameraViewportHandler::Describe(Fields<CameraViewportHandler>& fields) {
    fields.Add("targetAspect", &CameraViewportHandler::targetAspect)
        .Add("overlayCameras", &CameraViewportHandler::overlayCameras);
}

void CameraViewportHandler::OnStart() {
    baseCamera = GetComponent<Camera>();
    ApplyViewport();
}

void CameraViewportHandler::ApplyViewport() {
    const float wider = Screen::Size().x / Screen::Size().y / targetAspect;
    const Vector2 size = wider > 1 ? Vector2(1 / wider, 1) : Vector2(1, wider);
    // For a 4:3 screen and a 16:9 target, `wider` is 0.75, so the view has full width, height 0.75
    // and y 0.125.
    const Vector4 viewport((1.0f - size) * 0.5f, size);

    baseCamera->viewport = viewport;
    for (const Ref<Camera>& camera : overlayCameras) {
        // Empty entries in the list are skipped.
        if (camera) camera->viewport = viewport;
    }
}
