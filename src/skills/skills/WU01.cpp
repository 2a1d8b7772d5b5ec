/*
 * Throws the hovering blade out and brings it back. After the wind-up, `Throw` starts a tween that
 * at every step moves the blade, catches new enemies, strikes them and drags everyone caught so
 * far; its completion starts the return. `Activated` runs beside the tween and only waits out the
 * same time, stopping early with false if `Outlasts` fails. Two lists carry the state between
 * steps: all those caught in this throw, and those caught in the present step.
 */
#include "skills/skills/WU01.h"

#include <algorithm>

#include "battle/characters/AnimatorControl.h"
#include "battle/weapons/HoverWeapon.h"
#include "engine/scene/Registration.h"
#include "skills/hits/CharacterQueries.h"

ENGINE_COMPONENT(Orbisvale::Skill::WU01);

using namespace Engine;

namespace Orbisvale::Skill {
namespace {

constexpr float kWindUpSeconds = 0.5f;
// Sets the length of the flight: 15 units take 1.5 seconds each way.
constexpr float kUnitsPerSecond = 10;
/// No enemy is dragged nearer than this to a wall.
constexpr Vector3 kWallClearance{2};

}  // namespace

Task<bool> WU01::Activated() {
    if (!HasHoverWeapon()) co_return false;
    ResetCounts();
    PlaySound("WU-01");
    BeginUltimate();
    WindUp();
    if (!co_await Outlasts(Wait::Seconds(kWindUpSeconds))) co_return false;

    // The component is kept between uses, so enemies left over from the last throw would otherwise
    // be skipped by this one.
    currentAffectChars.clear();
    newlyAffectChars.clear();
    ShowVFXAtBlade();
    Throw(FindDestination());
    // `Throw` has just set `timeFlySpeed`, so the wait has to follow it.
    co_return co_await Outlasts(Wait::Seconds(timeFlySpeed));
}

void WU01::WindUp() {
    FinishAnchorTweens();
    hoverWeapon->WeaponAnimatorControl()->PlayAnimationSkill();
    hoverWeapon->PlayWeaponVFX(true);
    Tween::LocalMove(Anchor(), kZero, kWindUpSeconds);
    // At rest the blade points along the aim.
    Tween::LocalRotate(Anchor(), Quaternion(), kWindUpSeconds);
}

Vector3 WU01::FindDestination() {
    physicManager.RaycastAll(ownerChar->Position(), ownerChar->CurrentWeaponForward(), range);
    const auto hits = physicManager.RaycastResults();
    const auto wall = std::ranges::find_if(hits, Common::IsObstacle, &CastHit::collider);
    return wall == hits.end() ? PointAhead(range) : wall->point;
}

void WU01::Throw(Vector3 destination) {
    timeFlySpeed = timeFlyBackSpeed = glm::distance(ownerChar->Position(), destination) / kUnitsPerSecond;
    FinishAnchorTweens();

    // `previous` lives in the lambda from step to step, which is why it is mutable.
    auto fly = [this, destination, previous = Anchor()->Position()](float fraction) mutable {
        // A fraction of the remaining way, so the blade leaps out and then hangs at the far end.
        const Vector3 place = Lerp(Anchor()->Position(), destination, fraction);
        Anchor()->SetPosition(place);
        CatchEnemies();
        DealDamage();
        // The exchange stores the new place and yields the old one, so the drag gets only this
        // step's movement: from 3 to 5 is 2. Dragging comes after the damage, so enemies killed by
        // the blow stay where they are.
        DragCaught(place - std::exchange(previous, place));
    };
    Tween::Progress(this, timeFlySpeed, fly).OnComplete([this] {
        hoverWeapon->PlayWeaponVFX(false);
        ReturnBlade(timeFlyBackSpeed);
    });
}

// The list of new enemies is emptied at each step, while the full list lasts for the whole throw.
// Being in the full list is what keeps an enemy from being struck twice.
void WU01::CatchEnemies() {
    newlyAffectChars.clear();
    Common::ForEachCharacterIn(physicManager, Anchor()->Position(), value_2, ownerChar, [&](BaseCharacter& found) {
        const Ref<BaseCharacter> enemy = &found;
        if (enemy->IsDeath() || std::ranges::find(currentAffectChars, enemy) != currentAffectChars.end()) return;
        currentAffectChars.push_back(enemy);
        newlyAffectChars.push_back(enemy);
    });
}

void WU01::DealDamage() {
    for (const auto& enemy : newlyAffectChars) {
        if (enemy) CountedBlow(*enemy, value_1);
    }
}

// Tests the place where the enemy would end up, not where it stands. If an obstacle is too near,
// the enemy misses this step's movement but stays caught, and may be moved by a later one.
void WU01::DragCaught(Vector3 movement) {
    for (const auto& enemy : currentAffectChars) {
        if (!enemy || enemy->IsDeath()) continue;
        const Vector3 place = enemy->Position() + movement;
        physicManager.OverlapBox(place, kWallClearance, Quaternion());
        if (std::ranges::none_of(physicManager.ColliderResults(), Common::IsObstacle))
            enemy->GetNode()->SetPosition(place);
    }
}

}  // namespace Orbisvale::Skill
