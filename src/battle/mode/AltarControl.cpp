/*
 * Keeps an altar's flag, collider, material and effect in step through one setter. Starting puts
 * the altar out; a touch by a player who holds a key spends that key, lights the altar and has the
 * map report its count to the boss arena.
 */
#include "battle/mode/AltarControl.h"

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/mode/MapControl.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Registration.h"

namespace Orbisvale::Map {

ENGINE_COMPONENT(AltarControl);

void AltarControl::Describe(Engine::Fields<AltarControl>& fields) {
    fields.Add("targetRenderer", &AltarControl::targetRenderer).Add("activateVFX", &AltarControl::activateVFX);
    fields.Add("inactivateMaterial", &AltarControl::inactivateMaterial);
    fields.Add("activateMaterial", &AltarControl::activateMaterial).Add("collider", &AltarControl::collider);
}

void AltarControl::OnStart() {
    if (!targetRenderer) targetRenderer = GetComponent<Engine::ModelRenderer>();
    SetLit(false);
}

void AltarControl::OnContactEnter(Engine::Collider& other) {
    const auto player = other.GetComponent<PlayerControl>();
    if (!player || isActivated || player->currentAltarKey <= 0) return;
    --player->currentAltarKey;
    ActivateAltar();
    // Has to follow the lighting, because the map counts the altars' flags: with two others lit,
    // the arena now hears 3, and would hear 2 if this came first.
    BattleController::Instance()->MapControl()->CheckBossArenaActivate();
}

void AltarControl::SetLit(bool isLit) {
    isActivated = isLit;
    // There is no null check here, so the template must bind a collider.
    collider->SetEnabled(!isLit);
    if (targetRenderer) targetRenderer->SetMaterial(isLit ? activateMaterial : inactivateMaterial);
    if (activateVFX) isLit ? activateVFX->Play() : activateVFX->Stop();
}

}  // namespace Orbisvale::Map
