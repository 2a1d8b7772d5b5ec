/*
 * Draws a one-shot effect from the battle's pool and starts it, or quietly does nothing when there
 * is no template or no node to be had.
 */
#include "skills/hits/PooledEffect.h"

#include "battle/controller/BattleController.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"

using namespace Engine;

namespace Orbisvale {

Task<> PlayPooledEffect(Ref<Node> effectTemplate, Vector3 position, Quaternion rotation) {
    if (!effectTemplate) co_return;
    const auto battle = BattleController::Instance();
    battle->AddToPoolIfNeeded(effectTemplate);

    const Ref<Node> effect = co_await battle->GetObjectFromPool<Node>(effectTemplate, position, rotation);
    if (!effect) co_return;
    effect->SetActive(true);
    // An effect without particles is merely switched on.
    if (const auto particles = effect->GetComponent<ParticleEffect>()) particles->Play();
}

Quaternion RandomYaw() {
    return Euler(0, static_cast<float>(Random::Range(-360, 360)), 0);
}

}  // namespace Orbisvale
