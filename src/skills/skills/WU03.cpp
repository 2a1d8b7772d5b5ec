/*
 * Launches a whirlwind zone from a pool and lets it work on its own. `Activated` fixes the
 * destination, begins the ultimate and, after one fixed step, hands over to `LaunchZone`. From
 * then on the zone reports its contacts to `OnHitHandler`, while the ultimate ends through its own
 * callback.
 */
#include "skills/skills/WU03.h"

#include "battle/controller/BattleController.h"
#include "battle/weapons/HoverWeapon.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "skills/hits/CharacterQueries.h"
#include "skills/projectiles/RotateInPlaceProjectile.h"

ENGINE_COMPONENT(Orbisvale::Skill::WU03);

using namespace Engine;
using namespace Orbisvale::Projectile;

namespace Orbisvale::Skill {
namespace {

/// From the end of the hero's clip to the end of the ultimate.
constexpr float kRecoverySeconds = 0.5f;

}  // namespace

void WU03::Describe(Fields<WU03>& fields) {
    fields.Inherit<ActiveSkill>();
    fields.Add("skillProjectileTemplate", &WU03::skillProjectileTemplate);
}

void WU03::Initialize(Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                      float inputLastActivateTime) {
    WeaponSkill::Initialize(std::move(owner), std::move(model), std::move(code), skillLevel, inputLastActivateTime);
    // Registers the template with the pool from which `LaunchZone` later draws. Upgrades come
    // through here again.
    if (skillProjectileTemplate) BattleController::Instance()->AddToPoolIfNeeded(skillProjectileTemplate->GetNode());
}

Task<bool> WU03::Activated() {
    if (!HasHoverWeapon()) co_return false;
    ResetCounts();
    mainTarget = hoverWeapon->FindTargetAhead();
    // A copy of the position at this moment: the zone goes there even if the enemy walks away.
    // Without a target it goes as far as the weapon's range, not the skill's.
    const Vector3 destination = mainTarget ? mainTarget->Position() : PointAhead(WeaponRange());
    // The ultimate ends half a second after the callback runs, whether or not a zone was launched.
    BeginUltimate([this] { CallLater(kRecoverySeconds, [this] { EndUltimate(); }); });
    if (!co_await Outlasts(Wait::FixedStep())) co_return false;

    ShowVFXAtBlade();
    co_return co_await LaunchZone(destination);
}

// False when there is no template or the pool yields no zone; nothing is played in either case.
Task<bool> WU03::LaunchZone(Vector3 destination) {
    if (!skillProjectileTemplate) co_return false;
    const auto zone = co_await BattleController::Instance()->GetObjectFromPool<RotateInPlaceProjectile>(
        skillProjectileTemplate->GetNode(), hoverWeapon->GetNode()->Position());
    if (!zone) co_return false;

    // The sound belongs to the zone's node, not to the hero, so it comes from the whirlwind.
    SoundService::CreateAudioSourceAndPlay(SoundPath("WU-03"), true, zone->GetNode());
    const auto onHit = [self = Ref(this)](BaseProjectile& projectile, Node* hit, Vector3 position) {
        // The zone can outlast the skill, so each contact first checks that the skill still
        // exists.
        if (self) self->OnHitHandler(projectile, hit, position);
    };
    zone->Initialize(ownerChar, onHit, cooldown2, value_2, destination, 1);
    co_return true;
}

// May still be called after `Activated` has finished. Contacts with anything but a character are
// passed over.
void WU03::OnHitHandler(BaseProjectile& /*zone*/, Node* hit, Vector3 /*position*/) {
    if (const auto victim = Common::CharacterOn(hit)) CountedBlow(*victim, value_1);
}

}  // namespace Orbisvale::Skill
