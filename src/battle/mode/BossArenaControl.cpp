/*
 * Turns the number of lit altars into a glow and, at the required number, into an enabled trigger.
 * The player's contact with that trigger closes the arena and tells the battle controller where
 * the boss belongs. Deactivation closes it in the same way, but without the walls.
 */
#include "battle/mode/BossArenaControl.h"

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"

namespace Orbisvale::Map {

ENGINE_COMPONENT(BossArenaControl);

void BossArenaControl::Describe(Engine::Fields<BossArenaControl>& fields) {
    fields.Add("boxCollider", &BossArenaControl::boxCollider).Add("objBossArena", &BossArenaControl::objBossArena);
    fields.Add("targetRenderer", &BossArenaControl::targetRenderer);
    fields.Add("bossSpawnTransform", &BossArenaControl::bossSpawnTransform);
    fields.Add("altarToActivate", &BossArenaControl::altarToActivate);
}

void BossArenaControl::OnStart() {
    if (!targetRenderer) targetRenderer = GetComponent<Engine::Renderer>();
    if (!targetRenderer) return;
    mat = targetRenderer->OwnMaterial();
    mat->EnableKeyword("_EMISSION");
    UpdateEmission(0);
}

void BossArenaControl::UpdateEmission(int activateLevel) {
    const auto level = static_cast<float>(activateLevel);
    // Level 2 gives {2, 0, 2, 2}, a magenta that goes on rising past 1; level 0 gives black.
    if (mat) mat->SetColor("_EmissionColor", {level, 0, level, level});
}

void BossArenaControl::ActivateBossArena(int activateLevel) {
    // An altar lit during the boss fight must not enable the entrance again.
    if (BattleController::Instance()->IsFightingMapBoss()) return;
    UpdateEmission(activateLevel);
    // The test is for equality: with the default of 3, a call with 2 or 4 leaves the trigger as it
    // is.
    if (activateLevel == altarToActivate) boxCollider->SetEnabled(true);
}

void BossArenaControl::OnContactEnter(Engine::Collider& other) {
    if (!other.GetComponent<PlayerControl>()) return;
    // Closing comes first, so the walls are up and the trigger is off by the time the controller
    // reacts.
    Close(/*isFighting=*/true);
    BattleController::Instance()->OnPlayerEnterBossArena(bossSpawnTransform);
}

void BossArenaControl::Close(bool isFighting) {
    objBossArena->SetActive(isFighting);
    if (targetRenderer) targetRenderer->GetNode()->SetActive(false);
    boxCollider->SetEnabled(false);
}

}  // namespace Orbisvale::Map
