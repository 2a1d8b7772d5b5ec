// Where the weapon points.
#include "battle/characters/AnimatorControl.h"
#include "battle/characters/BaseCharacter.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/weapons/HoverWeaponControl.h"
#include "engine/render/Camera.h"
#include "skills/hits/Tags.h"

using namespace Engine;

namespace Orbisvale::Weapon {
namespace {

constexpr float kTurnSeconds = 0.15f;
/// Shares of the remaining angle a second: the weapon's after the aim, and the aim's after a stick.
constexpr float kFollowRate = 10;
constexpr float kStickRate = 25;
// How far the ray from the camera looks for the floor; a floor farther away leaves the aim as it
// is.
constexpr float kPointerReach = 100;

const Ref<BaseCharacter>& CurrentTarget() {
    return BattleController::Instance()->EnemiesController()->PotentialTarget();
}

}  // namespace

Vector3 HoverWeaponControl::WeaponForward() const {
    // Before Initialize and after OnDestroyed there is no aim node, and the control's own
    // direction stands in.
    return (dummyControl ? dummyControl : GetNode())->Forward();
}

Vector3 HoverWeaponControl::PredictTargetPosition(const BaseCharacter& target) const {
    // A target at (3, 0, 7) with the control at height 1.5 gives (3, 1.5, 7).
    return WithY(target.Position(), GetNode()->Position().y);
}

void HoverWeaponControl::UpdateRotation() {
    if (!owner || !owner->canUpdate) return;
    // Only the choice of a new aim is held back by the timer and the manual flag; the easing below
    // goes on with each call.
    if (IsWithHero() && !isManualRotating && Time::Now() - lastCheckTarget >= timeCheckTarget) AimByItself();
    GetNode()->SetRotation(Slerp(GetNode()->Rotation(), dummyControl->Rotation(), kFollowRate * Time::kFixedDelta));
}

void HoverWeaponControl::AimByItself() {
    // Recorded even if there turns out to be no target, so the next look waits its full time as
    // well.
    lastCheckTarget = Time::Now();
    if (const auto& target = CurrentTarget()) {
        TurnAim(PredictTargetPosition(*target));
    } else if (owner->MoveDirection() != kZero) {
        // With nothing to point at, the weapon follows behind the hero.
        TurnAim(GetNode()->Position() - owner->AnimatorController()->GetNode()->Forward());
    }
}

void HoverWeaponControl::CorrectRotationBeforeAttack() {
    if (isManualRotating || !CurrentTarget()) return;
    // This counts as an automatic turn, so AimByItself does not start another right after it.
    lastCheckTarget = Time::Now();
    // Set at once instead of through TurnAim, since the attack reads the aim straight away and
    // would catch a turn halfway.
    SetAim(RotationToward(PredictTargetPosition(*CurrentTarget())));
}

void HoverWeaponControl::OnManualAim(Vector3 aimDirection, bool isUsingMouse) {
    const auto battle = BattleController::Instance();
    if (!battle || battle->IsInCheatingMenu || !CanOwnerAct()) return;
    isManualRotating = true;
    lastTimeNoAction = Time::Now();
    if (isUsingMouse) {
        AimAtFloor(Vector2(aimDirection));
    } else {
        // The blend starts from the control's rotation, not from the aim's. With a frame of 0.016
        // seconds the share is 25 * 0.016 = 0.4, so the aim lies 40% of the way from the control
        // to the stick.
        SetAim(Slerp(GetNode()->Rotation(), LookRotation(aimDirection), kStickRate * Time::Delta()));
    }
}

void HoverWeaponControl::AimAtFloor(Vector2 screenPoint) {
    const auto camera = Camera::Main();
    if (!camera) return;  // A finger can be down before the set-up has switched it on.
    physicManager.RaycastAll(camera->ScreenPointToRay(screenPoint), kPointerReach);
    for (const CastHit& hit : physicManager.RaycastResults()) {
        // Anything else under the pointer is passed over, and the first floor hit decides. Without
        // one the aim stays.
        if (hit.collider->GetNode()->tag == Tags::kFloor) return SetAim(RotationToward(hit.point));
    }
}

Quaternion HoverWeaponControl::RotationToward(Vector3 point) const {
    // Dropping the height keeps the weapon level. A point straight above or below leaves no
    // direction at all, hence the fallback in the next line.
    const Vector3 direction = Normalized(Flat(point - dummyControl->Position()));
    return direction == kZero ? dummyControl->Rotation() : LookRotation(direction);
}

void HoverWeaponControl::TurnAim(Vector3 point) {
    // The goal is worked out once, so a target that moves during the turn is followed only from
    // the next check on.
    turn.Start(dummyControl, RotationToward(point), kTurnSeconds);
}

void HoverWeaponControl::SetAim(Quaternion rotation) {
    // Otherwise a turn begun by TurnAim would go on in OnUpdate and overwrite the rotation set
    // here.
    turn.Stop();
    dummyControl->SetRotation(rotation);
}

}  // namespace Orbisvale::Weapon
