/// A beam from its owner to a target. It strikes everyone on the line again and again, through walls.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "skills/projectiles/BaseProjectile.h"

namespace Orbisvale::Projectile {

class LaserProjectile : public BaseProjectile {
public:
    /// The hero's skill sounds that the caster starts, and that the end of any beam stops.
    static constexpr std::string_view kStartSound = "CBT-09_Start";
    static constexpr std::string_view kLoopSound = "CBT-09_Loop";

    static void Describe(Engine::Fields<LaserProjectile>& fields);

    using BaseProjectile::Initialize;
    /// `interval` is the least time between two hits on one character.
    void Initialize(Engine::Ref<BaseCharacter> firer, HitCallback onHit, Engine::Ref<BaseCharacter> target,
                    float interval);

    void OnDisabled() override;

protected:
    void UpdateProjectile() override;

private:
    bool HasTarget() const;
    void StretchBeam(Engine::Vector3 from, Engine::Vector3 to);
    void FindCharactersOnBeam(Engine::Vector3 from, Engine::Vector3 to);

    /// Flat, centred, and 10 long on its X axis.
    Engine::Ref<Engine::Node> beamMesh;
    Engine::Ref<BaseCharacter> targetCharacter;
    float timeBetweenDamage = 0.5f;
    Engine::OrderedMap<Engine::Ref<BaseCharacter>, float> dealDamageTimeDict;
    std::vector<Engine::Ref<BaseCharacter>> collideCharacters;
};

}  // namespace Orbisvale::Projectile
