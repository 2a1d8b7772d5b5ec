/*
 * Keeps the stage's shared list of lights in step with the components that are enabled. Each adds
 * itself at the end and later takes itself out, so the list runs in order of enabling.
 */
#include "engine/render/Lighting.h"

#include "engine/core/Shared.h"
#include "engine/render/Stage.h"
#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(Lighting);

void LightSettings::Describe(Fields<LightSettings>& fields) {
    fields.Add("keyAngles", &LightSettings::keyAngles).Add("keyColor", &LightSettings::keyColor);
    fields.Add("keyIntensity", &LightSettings::keyIntensity).Add("skyColor", &LightSettings::skyColor);
    fields.Add("groundColor", &LightSettings::groundColor).Add("fogColor", &LightSettings::fogColor);
    fields.Add("fogStart", &LightSettings::fogStart).Add("fogEnd", &LightSettings::fogEnd);
}

void Lighting::Describe(Fields<Lighting>& fields) {
    fields.Inherit<LightSettings>();
}

void Lighting::OnEnabled() {
    Shared<Stage>().lights.push_back(this);
}

void Lighting::OnDisabled() {
    // Wherever it stands in the list; the rest keep their order, so the newest stays last.
    std::erase(Shared<Stage>().lights, this);
}

}  // namespace Engine
