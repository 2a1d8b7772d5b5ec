/// The ice boss. Underground, where nothing can hurt it, it circles the hero; then it bursts up beside them, and every
/// other time or so stays up to bring glaciers down on their path.
#pragma once

#include <limits>
#include <string_view>

#include "battle/characters/MapBossControl.h"

namespace Engine {
class ParticleEffect;
}

namespace Orbisvale::Projectile {
class BaseProjectile;
}

namespace Orbisvale::Character {

class IceWormControl : public MapBossControl {
public:
    enum class EIceWormState { Spawn = 0, FirstAppear = 1, Burrow = 2, HeadToPlayer = 3, Rise = 4, Skill = 5, Die = 6 };

    static void Describe(Engine::Fields<IceWormControl>& fields);

    /// It begins in `Spawn` without entering it, so its template starts underground: collider off, rubble playing.
    Engine::Task<> Initialize(ContentRow row) override;
    void UpdateMovement() override;
    bool TakeDamage(DamageData& damageData) override;
    void Death() override;

    EIceWormState CurrentState() const { return currentState; }
    /// Nothing leaves `Die`.
    void UpdateState(EIceWormState next);

private:
    static constexpr std::string_view SKILL_SFX = "sfx_IceBossSkill_01";
    static constexpr std::string_view TARGETED_SFX = "sfx_IceBossSkill_02";
    static constexpr std::string_view DROP_SFX = "sfx_IceBossSkill_03";
    static constexpr float kStopped = std::numeric_limits<float>::max();

    void SetExposed(bool isExposed);
    void Dive();
    void Surface(bool leadsToSkill, void (IceWormControl::*onRisen)());
    void OnFirstRisen() { UpdateState(EIceWormState::Burrow); }
    void Burst();
    void StartSkill();

    void Approach(float distance, EIceWormState thenEnter);
    void CircleAroundPlayer();
    void StepSkill();
    /// Drops a glacier, if the last one was long enough ago.
    Engine::Task<> OnSkillUpdate();
    void OnGlacierHit(Projectile::BaseProjectile& projectile, Engine::Node* hitObject, Engine::Vector3 hitPosition);

    Engine::Ref<Engine::Node> glacierTemplate;
    Engine::Ref<Engine::ParticleEffect> burrowVFX;
    Engine::Ref<Engine::ParticleEffect> riseUpVFX;
    Engine::Ref<Engine::ParticleEffect> skillVFX;
    EIceWormState currentState = EIceWormState::Spawn;

    bool isCirclingInitialized = false;
    /// Radians about the hero, from +X toward +Z.
    float circleAngle = 0;
    float timeTillAttack = 0;
    bool canPerformSkill = false;
    /// From 0 where it dived to 1 on the circle.
    float burrowDelta = 0;

    /// Seconds left of the skill, and of the summoning with which it begins.
    float timePlaySkill = kStopped;
    float timePlaySkillVFX = kStopped;
    float lastSpawnGlaicer = 0;
    float spawnGlacierTime = 1;
};

}  // namespace Orbisvale::Character
