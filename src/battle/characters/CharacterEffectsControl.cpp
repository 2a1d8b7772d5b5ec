/*
 * Plays and stops a character's particle effects, all through the helper Switch, which deals with
 * a missing effect and an optional starting sound. The effects are bound by name in Describe, and
 * no state is kept here besides those references.
 */
#include "battle/characters/CharacterEffectsControl.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"

namespace Orbisvale::Character {
namespace {

// A missing effect returns before the sound, so it is silent too. Stopping plays no sound, whereas
// each call that starts an effect plays it again, even if the particles are already running.
void Switch(const Engine::Ref<Engine::ParticleEffect>& effect, bool isActive, ESoundFx startSound = ESoundFx::None) {
    if (!effect) return;
    if (!isActive) return effect->Stop();
    if (startSound != ESoundFx::None) SoundService::PlaySoundEffect(startSound);
    effect->Play();
}

}  // namespace

ENGINE_COMPONENT(CharacterEffectsControl);

void CharacterEffectsControl::Describe(Engine::Fields<CharacterEffectsControl>& fields) {
    fields.Add("hitEffect", &CharacterEffectsControl::hitEffect);
    fields.Add("levelupEffect", &CharacterEffectsControl::levelupEffect);
    fields.Add("burnEffect", &CharacterEffectsControl::burnEffect);
    fields.Add("iceEffect", &CharacterEffectsControl::iceEffect);
}

void CharacterEffectsControl::PlayHitEffect(bool isActive) {
    Switch(hitEffect, isActive);
}

void CharacterEffectsControl::PlayLevelUpEffect(bool isActive) {
    Switch(levelupEffect, isActive);
}

void CharacterEffectsControl::PlayBurnEffect(bool isActive) {
    Switch(burnEffect, isActive, ESoundFx::sfx_Debuff_Fire);
}

void CharacterEffectsControl::PlayIceEffect(bool isActive) {
    Switch(iceEffect, isActive, ESoundFx::sfx_Debuff_Ice);
}

}  // namespace Orbisvale::Character
