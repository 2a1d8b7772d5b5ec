/*
 * Runs a boss as a state machine. It walks up to the hero, roars, and from then on follows, waits
 * and charges. UpdateState does what is due once on entering a state, such as sounds, clips and
 * timers, while StepState does the work of each step and asks for the next state. Walking follows
 * a path that the seeker delivers later through a callback, and sight of the hero decides when it
 * may wait or charge.
 */
#include "battle/characters/FireBehemothControl.h"

#include "battle/characters/AnimatorControl.h"
#include "battle/controller/BattleController.h"
#include "engine/navigation/PathAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"

namespace Orbisvale::Character {

using namespace Engine;
using enum FireBehemothControl::EFireBehemothState;

namespace {

constexpr float kRoarDistance = 6;
constexpr float kRoarSeconds = 3;
/// Beyond this it follows the hero rather than wait for its next charge.
constexpr float kWaitingDistance = 10;
constexpr float kSightRadius = 1;
constexpr float kSightDistance = 20;
// A waypoint nearer than this counts as reached.
constexpr float kWaypointReach = 0.3f;

}  // namespace

ENGINE_COMPONENT(FireBehemothControl);

void FireBehemothControl::Describe(Fields<FireBehemothControl>& fields) {
    using Self = FireBehemothControl;
    fields.Inherit<MapBossControl>();
    fields.Add("objFireRing", &Self::objFireRing).Add("fireRingRadius", &Self::fireRingRadius);
    fields.Add("objFireCrackTemplate", &Self::objFireCrackTemplate).Add("fireCrackScale", &Self::fireCrackScale);
    fields.Add("objChargeVFX", &Self::objChargeVFX).Add("objChargeHitVFX", &Self::objChargeHitVFX);
    fields.Add("timeChargeCanChangeDirection", &Self::timeChargeCanChangeDirection);
    fields.Add("minDistanceToCharge", &Self::minDistanceToCharge);
    fields.Add("chargeDetector", &Self::chargeDetector).Add("seeker", &Self::seeker);
    fields.Add("dealEternalDamageInterval", &Self::dealEternalDamageInterval);
    fields.Add("dealEternalDebuffInterval", &Self::dealEternalDebuffInterval);
    fields.Add("chargeDistance", &Self::chargeDistance).Add("chargeCooldown", &Self::chargeCooldown);
    fields.Add("spawnFireCrackInterval", &Self::spawnFireCrackInterval);
    fields.Add("fireCrackLifeTime", &Self::fireCrackLifeTime);
}

Task<> FireBehemothControl::Initialize(ContentRow row) {
    co_await MapBossControl::Initialize(std::move(row));
    BattleController::Instance()->AddToPoolIfNeeded(objFireCrackTemplate);
    SetPlayerAutoTargetToSelf(true);
    objFireRing->SetActive(true);
    LookAtPlayer();
    UpdateState(Spawn);
    // The boss's own node and its charge detector would otherwise stand in the way of its line of
    // sight.
    ignoreList = {GetNode(), chargeDetector->GetNode()};
}

// The blow is scaled before the base class applies defence and elements.
bool FireBehemothControl::TakeDamage(DamageData& damageData) {
    if (currentState == Roar) damageData.attackDamage *= kGuardedDamage;
    return MapBossControl::TakeDamage(damageData);
}

void FireBehemothControl::Death() {
    MapBossControl::Death();
    objFireRing->SetActive(false);
    objChargeVFX->SetActive(false);
    // Die accepts no successor, so this ends the state machine for good.
    UpdateState(Die);
}

// Entering the current state again is ignored, which keeps its sounds and timers from starting
// twice. Nothing leads out of Die, so a roar timer that fires after death cannot revive the boss.
void FireBehemothControl::UpdateState(EFireBehemothState next) {
    if (next == currentState || currentState == Die) return;
    currentState = next;
    switch (next) {
        case Spawn: PlaySound("01"); return animatorController->PlayAnimationBoolean(Anim_Walk, true);
        case Follow: PlaySound("05"); return Animate(Anim_Walk);
        case Idle: return ResetAnimation();
        case StartCharge: return WindUpCharge();
        case Charge: return BeginCharge();
        case Roar: return StartRoar();
        case Walk:
        case Die: return;
    }
}

void FireBehemothControl::UpdateMovement() {
    if (!canUpdate) return;
    if (isDeath) return UpdateState(Die);
    StepState();
    UpdateFireRingOverlap();
}

// Roar and StartCharge have no work here: the roar is ended by its timer, and the wind-up is
// likewise not advanced from this switch.
void FireBehemothControl::StepState() {
    switch (currentState) {
        case Spawn:
            MoveTowardPlayer(1);
            if (distanceToPlayer <= kRoarDistance) UpdateState(Roar);
            return;
        case Idle:
            // A charge takes precedence over waiting. Failing that, the boss stands and faces the
            // hero only while the hero is both near and in sight.
            if (CanCharge()) return UpdateState(StartCharge);
            if (distanceToPlayer <= kWaitingDistance && SeesPlayer()) return LookAtPlayer();
            return UpdateState(Follow);
        case Follow:
            MoveTowardPlayer(1);
            if (CanCharge()) return UpdateState(StartCharge);
            // The test is strict here but not in Idle, so at a distance of exactly 10 either state
            // keeps itself and the two do not flicker.
            if (distanceToPlayer < kWaitingDistance && SeesPlayer()) UpdateState(Idle);
            return;
        // Overlaps are tested where the boss stands now, before this step moves it on.
        case Charge: UpdateChargingOverlap(); return UpdateChargeMovement();
        default: return;
    }
}

void FireBehemothControl::StartRoar() {
    Animate(Anim_Skill);
    PlaySound("01");
    // This timer is the regular way out of the roar, as StepState does not touch that state.
    CallLater(kRoarSeconds, [this] { FinishRoar(); });
}

/// A boss that is killed in mid-roar still leaves this last crack, which is meant.
void FireBehemothControl::FinishRoar() {
    PlaySound("02");
    SpawnFireCrack().Forget();
    animatorController->PlayAnimationBoolean(Anim_Skill, false);
    // Within 10 the charge follows at once, without asking CanCharge about cooldown or sight.
    // After a death the call has no effect.
    UpdateState(distanceToPlayer <= kWaitingDistance ? StartCharge : Follow);
}

// The cooldown is tested first, so the sphere cast is spared until a charge is due.
bool FireBehemothControl::CanCharge() {
    return Time::Now() - timeLastCharge >= chargeCooldown && SeesPlayer();
}

bool FireBehemothControl::SeesPlayer() {
    return HasLineOfSightToPlayer(ignoreList, kSightRadius, kSightDistance);
}

// Asks for a new path in each step and follows the last one delivered in the meantime. When there
// is no path, or its end is reached, the base class takes over the approach. The boss faces the
// hero even where the path leads aside.
void FireBehemothControl::MoveTowardPlayer(float speedModify) {
    RequestPath();
    const auto toWaypoint = [this] { return Flat(path[currentWaypoint] - Position()); };
    // The size is tested before the waypoint is read, since path may be empty. At most one
    // waypoint is passed in a step.
    if (currentWaypoint < path.size() && glm::length(toWaypoint()) < kWaypointReach) ++currentWaypoint;
    if (currentWaypoint >= path.size()) return MapBossControl::MoveTowardPlayer(speedModify);
    Step(Normalized(toWaypoint()), speedModify);
    LookAtPlayer();
}

void FireBehemothControl::RequestPath() {
    // One request at a time, so that a slow search is not replaced in every step before it can
    // answer.
    if (seeker->IsPending()) return;
    // The agent goes with this node, and drops its request when it does.
    seeker->RequestPath(Position(), PlayerPosition(), [this](const Path& computed) {
        // A failed search leaves the old path in use.
        if (computed.error) return;
        path = computed.points;
        // Point 0 is where the search began, so walking starts with the next one. A path of a
        // single point thus counts as finished at once, and MoveTowardPlayer falls back on the
        // base class.
        currentWaypoint = 1;
    });
}

void FireBehemothControl::ResetAnimation() {
    for (const std::string_view parameter : {Anim_Walk, Anim_Run, Anim_Skill}) {
        animatorController->PlayAnimationBoolean(parameter, false);
    }
}

// Clears the other flags first, so that no two of these clips are asked for together.
void FireBehemothControl::Animate(std::string_view parameter) {
    ResetAnimation();
    animatorController->PlayAnimationBoolean(parameter, true);
}

void FireBehemothControl::PlaySound(std::string_view number) {
    SoundService::PlaySoundEffect(SoundService::PathOf(ESoundFx::sfx_FireBossSkill, number));
}

}  // namespace Orbisvale::Character
