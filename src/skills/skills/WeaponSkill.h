/// The base of the weapons' ultimates. One borrows the hero's floating weapon, which makes no attack of its own
/// meanwhile, and cools down from the end of its last motion.
#pragma once

#include "skills/hits/PhysicManager.h"
#include "skills/skills/ActiveSkill.h"

namespace Orbisvale::Weapon {
class HoverWeapon;
}

namespace Orbisvale::Skill {

class WeaponSkill : public ActiveSkill {
public:
    void Initialize(Engine::Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                    float inputLastActivateTime) override;
    void DisplayVFX(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale) override;
    void UpdateSkillStatus(bool isPlayingSkill) override;

    /// While the ultimate plays, its button shows a full cooldown.
    bool IsAnimating() const { return isAnimating; }
    void SetAnimating(bool value) { isAnimating = value; }

    void OnUpdate() override;
    void OnDestroyed() override;

protected:
    /// Logs an error when there is none.
    bool HasHoverWeapon() const;
    /// The node that carries the blade. It rests at its local zero.
    const Engine::Ref<Engine::Node>& Anchor() const;
    /// Jumps to the end of whatever is moving the blade.
    void FinishAnchorTweens() const;
    /// False when the skill was destroyed during the wait.
    Engine::Task<bool> Outlasts(Engine::Wait wait);

    void BeginUltimate(std::function<void()> onOwnerClipEnd = {});
    void EndUltimate();
    /// Flies the blade back to its rest, and then ends the ultimate.
    void ReturnBlade(float seconds);
    void ShowVFXAtBlade();

    float WeaponRange() const;
    Engine::Vector3 PointAhead(float distance) const;

    void ResetCounts() { EnemyHitCount = EnemyKillCount = 0; }
    /// The weapon's power times `factor`, with its critical hits. True when it landed; the dead are spared.
    bool Blow(BaseCharacter& target, float factor);
    void CountedBlow(BaseCharacter& target, float factor);
    /// A counted blow for all within the skill's range of `center`.
    void StrikeArea(Engine::Vector3 center, float factor, const BaseCharacter* spared = nullptr);

    Engine::Ref<Weapon::HoverWeapon> hoverWeapon;
    Common::PhysicManager physicManager;
    bool isAnimating = false;
};

}  // namespace Orbisvale::Skill
