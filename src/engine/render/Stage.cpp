/*
 * Keeps the renderers in a vector without order, each knowing its own slot, and picks the light in
 * force.
 */
#include "engine/render/Stage.h"

#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"

namespace Engine {

void Stage::Add(Renderer& renderer) {
    renderer.stageSlot = renderers.size();
    renderers.push_back(&renderer);
}

void Stage::Remove(Renderer& renderer) {
    // Before the move, the last renderer must learn its new slot.
    renderers.back()->stageSlot = renderer.stageSlot;
    renderers[renderer.stageSlot] = renderers.back();
    renderers.pop_back();
}

const LightSettings& Stage::Light() const {
    static const LightSettings kDaylight;
    return lights.empty() ? kDaylight : *lights.back();
}

}  // namespace Engine
