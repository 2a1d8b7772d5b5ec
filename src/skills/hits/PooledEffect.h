/// Effects that are shown once, and go back to the battle's pool by switching themselves off.
#pragma once

#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

namespace Orbisvale {

/// Makes the template's pool if need be. Done when the effect plays; does nothing without a template.
Engine::Task<> PlayPooledEffect(Engine::Ref<Engine::Node> effectTemplate, Engine::Vector3 position,
                                Engine::Quaternion rotation = {});

/// A turn about the vertical, so that effects on the ground do not all look alike.
Engine::Quaternion RandomYaw();

}  // namespace Orbisvale
