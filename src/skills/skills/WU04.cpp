/*
 * Plays a weapon's ultimate as three area strikes paced by animation events. Activation clears the
 * counts, takes over the hover weapon and starts its clip. The callback set at initialization then
 * deals one strike per event, until the third ends the ultimate.
 */
#include "skills/skills/WU04.h"

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/weapons/HoverWeapon.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::Skill::WU04);

using namespace Engine;

namespace Orbisvale::Skill {
namespace {

constexpr int kSpins = 3;

}  // namespace

void WU04::Initialize(Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                      float inputLastActivateTime) {
    WeaponSkill::Initialize(std::move(owner), std::move(model), std::move(code), skillLevel, inputLastActivateTime);
    if (!hoverWeapon) return;
    hoverWeapon->WeaponAnimatorControl()->OnExecuteSkillLogic_Action = [self = Ref(this)] {
        if (self) self->UpdateSpinSword();
    };
}

Task<bool> WU04::Activated() {
    if (!HasHoverWeapon()) return Task<bool>::Done(false);
    ResetCounts();
    currentLoopCount = 0;
    BeginUltimate();
    hoverWeapon->WeaponAnimatorControl()->PlayAnimationSkill();
    return Task<bool>::Done(true);
}

void WU04::UpdateSpinSword() {
    // An event that comes when no ultimate is under way must not strike.
    if (!isApplying) {
        isAnimating = false;
        return;
    }
    PlaySound("WU-04");
    ShowVFXAtBlade();
    DealDamage();
    // The count is raised before the test: 1 and 2 go on, 3 frees the weapon and restarts the
    // cooldown.
    if (++currentLoopCount >= kSpins) EndUltimate();
}

void WU04::DealDamage() {
    StrikeArea(ownerChar->Position(), value_1);
}

}  // namespace Orbisvale::Skill
