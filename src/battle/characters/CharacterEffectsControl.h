/// The particle effects on a character. Each is optional; true plays it and false stops it.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEffect;
}

namespace Orbisvale::Character {

class CharacterEffectsControl : public Engine::Component {
public:
    static void Describe(Engine::Fields<CharacterEffectsControl>& fields);

    void PlayHitEffect(bool isActive);
    void PlayLevelUpEffect(bool isActive);
    /// These two start with a sound.
    void PlayBurnEffect(bool isActive);
    void PlayIceEffect(bool isActive);

private:
    Engine::Ref<Engine::ParticleEffect> hitEffect;
    Engine::Ref<Engine::ParticleEffect> levelupEffect;
    Engine::Ref<Engine::ParticleEffect> burnEffect;
    Engine::Ref<Engine::ParticleEffect> iceEffect;
};

}  // namespace Orbisvale::Character
