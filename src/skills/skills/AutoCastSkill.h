/// A skill that its owner casts whenever it is ready: the combat skills, the synergies and the self-heal. The code
/// picks a behaviour from the table in AutoCastSkill.cpp; an unknown one does nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"
#include "skills/projectiles/BaseProjectile.h"
#include "skills/skills/BaseSkill.h"

namespace Orbisvale::Common {

class AutoCastSkill : public BaseSkill {
public:
    using BaseProjectile = Projectile::BaseProjectile;

    static void Describe(Engine::Fields<AutoCastSkill>& fields);

    /// A new skill casts within half a second, whatever its cooldown.
    void Initialize(Engine::Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                    float inputLastActivateTime) override;
    /// False when there was nothing to do; it is then still ready.
    Engine::Task<bool> Activated() override;
    void OnSkillEnd() override;

    void OnProjectileHitHandler(BaseProjectile& invokeProjectile, Engine::Node* hitObj, Engine::Vector3 hitPosition);

    /// A fan of pooled projectiles, 10° apart, for the caller to initialise. They are sized by `spawnScale` times the
    /// "scale" setting, if there is one. Empty when the skill ends while the pool is growing.
    template <class T>
    Engine::Task<std::vector<Engine::Ref<T>>> SpawnProjectile(int projectileCount, Engine::Vector3 spawnPosition,
                                                              Engine::Quaternion spawnRotation, float spawnScale) {
        std::vector<Engine::Ref<T>> fan;
        for (const auto& node : co_await SpawnFan(projectileCount, spawnPosition, spawnRotation, spawnScale)) {
            fan.push_back(node->template GetComponent<T>());
        }
        co_return fan;
    }

private:
    struct Behaviour;

    /// The row's effect settings.
    struct Settings {
        int count = 1;
        float speed = 20;
        std::optional<float> scale;
        std::optional<float> blastRange;
        std::optional<float> elementChance;
    };

    struct Contact {
        BaseProjectile* projectile;
        Engine::Node* node;
        /// False when the node is the owner, or no character.
        Engine::Ref<BaseCharacter> victim;
        Engine::Vector3 position;
    };

    // AutoCastSkill.cpp
    static const Behaviour* FindBehaviour(std::string_view code);
    Settings ReadSettings() const;
    int CountWithBonus() const;
    /// A bonus adds no zones, beams or shields, but a penalty takes some away.
    int CountWithoutBonus() const;
    Engine::Quaternion WeaponRotation() const;
    Engine::Task<std::vector<Engine::Ref<Engine::Node>>> SpawnFan(int count, Engine::Vector3 position,
                                                                  Engine::Quaternion rotation, float scale);
    /// Takes one `ownerVFXObj` from its pool.
    Engine::Task<Engine::Ref<Engine::Node>> SpawnOwnVFX(Engine::Vector3 position, Engine::Quaternion rotation);
    /// Safe to call after the skill has gone.
    BaseProjectile::HitCallback HitCallback();
    DamageData ProjectileHit(float factor) const;
    /// Lists it until it returns to its pool.
    void Track(BaseProjectile& projectile);
    void DisableTracked();

    // AutoCastSkillShots.cpp
    Engine::Task<bool> FireShots(std::optional<float> maxDistance);
    Engine::Task<bool> CastBolts() { return FireShots(range); }
    Engine::Task<bool> CastVolley() { return FireShots(std::nullopt); }
    void HitWithBolt(const Contact& contact);
    void HitWithMeteor(const Contact& contact);
    Engine::Task<> Blast(Engine::Vector3 center, float radius, DamageData hit);
    void HitWithFreeze(const Contact& contact);
    Engine::Task<bool> CastBoulders();
    void HitWithBoulder(const Contact& contact);

    // AutoCastSkillZones.cpp
    Engine::Vector3 RandomGroundNearby(float radius) const;
    Engine::Task<bool> CastWhirlwinds();
    void HitWithWhirlwind(const Contact& contact);
    Engine::Task<bool> CastEmbers();
    void HitWithEmbers(const Contact& contact);
    std::vector<Engine::Ref<BaseCharacter>> NearestEnemies() const;
    Engine::Task<bool> CastBeams();
    void HitWithBeam(const Contact& contact);
    Engine::Task<bool> CastShield();
    void SpaceShields();
    void HitWithShield(const Contact& contact);

    // AutoCastSkillInstant.cpp
    DamageData GentleHit() const;
    Engine::Task<bool> CastAura();
    void GrowAura();
    Engine::Task<bool> CastLightning();
    Engine::Task<bool> CastWard();
    void OnWardLost();
    Engine::Task<bool> CastHeal();

    Engine::Ref<BaseProjectile> projectileTemplate;
    /// One for each shield that may orbit.
    std::vector<Engine::Ref<Engine::Node>> shieldAnchors;
    std::vector<Engine::Ref<BaseProjectile>> currentProjectiles;
    PhysicManager physicManager;

    const Behaviour* behaviour = nullptr;
    Settings settings;
    Engine::Tween auraGrowth;
};

}  // namespace Orbisvale::Common
