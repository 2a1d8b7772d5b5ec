/// A skill on a button. It plays its owner's skill clip, strikes whoever its hit box covers, and cools down from the
/// end of the clip.
#pragma once

#include <functional>
#include <vector>

#include "skills/skills/BaseSkill.h"

namespace Engine {
class ParticleEffect;
}

namespace Orbisvale::Common {
class BaseHitBox;
}

namespace Orbisvale::Skill {

class ActiveSkill : public BaseSkill {
public:
    static void Describe(Engine::Fields<ActiveSkill>& fields);

    /// Leaves it ready, after an upgrade too.
    void Initialize(Engine::Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                    float inputLastActivateTime) override;
    Engine::Task<bool> Activated() override;

    virtual void SetColorByElement(Engine::ParticleEffect& /*inputVFX*/) {}
    /// Shows one pooled `vfx`. A scale of zero leaves its size alone.
    virtual void DisplayVFX(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale);
    virtual void UpdateSkillStatus(bool isPlayingSkill) { isApplying = isPlayingSkill; }
    virtual void DealDamage();

    /// Whether the hit box covers that character.
    Engine::Task<bool> CheckTargetInRange(Engine::Ref<BaseCharacter> baseCharacter);
    /// Starts the owner's skill clip. The callback is dropped if the skill is destroyed first.
    void UpdateOwnerAnim(bool isActive, std::function<void()> onAnimFinished = {});

protected:
    /// False without a `vfx`.
    Engine::Task<Engine::Ref<Engine::ParticleEffect>> SpawnVFX(Engine::Vector3 position, Engine::Quaternion rotation,
                                                               Engine::Vector3 scale);

private:
    Engine::Task<> ShowTintedVFX(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale);
    Engine::Task<> StrikeHitBox();
    void ApplyTalentEffect(BaseCharacter& target);

    Engine::Ref<Common::BaseHitBox> hitbox;
    Engine::Ref<Engine::ParticleEffect> vfx;
};

}  // namespace Orbisvale::Skill
