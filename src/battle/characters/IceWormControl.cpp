/*
 * Runs the ice boss as a state machine. `UpdateState` does the work of entering a state, and
 * `UpdateMovement` advances those that move or count down on the fixed step. The others are moved
 * on by the end of an animation or by a delayed call. After its entrance the boss repeats one
 * round: burrow and circle, head for the hero, rise and burst, then either use the skill or pause
 * before it dives again. `Dive` draws that choice in advance, and both the rising animation and
 * the burst read it.
 */
#include "battle/characters/IceWormControl.h"

#include <cmath>

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/Hits.h"
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "content/models/EnemyModel.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "skills/projectiles/DropProjectile.h"

namespace Orbisvale::Character {

using namespace Engine;
using EState = IceWormControl::EIceWormState;

namespace {

constexpr float kTunnellingSpeed = 4;
constexpr float kCircleRadius = 6;
constexpr float kShortestBurrow = 4;
constexpr float kLongestBurrow = 7;
/// While circling it faces where it will be this many steps on.
constexpr float kStepsAhead = 5;

/// The reach of its burst, and of a glacier.
constexpr float kBlastRadius = 2;
constexpr float kBurstDamage = 1.5f;
constexpr float kPauseAfterBurst = 1;

// The skill's 15 seconds hold 5 of summoning, whose effect starts 2 seconds in and so shows for
// about 3. The 10 that remain bring about ten glaciers at the default of one a second.
constexpr float kSkillSeconds = 15;
constexpr float kSummoningSeconds = 5;
constexpr float kSummoningEffectDelay = 2;
constexpr float kGlacierLead = 0.5f;
constexpr float kGlacierHeight = 6;
constexpr float kGlacierHoverSeconds = 2;
constexpr float kFreezeChance = 0.5f;

// Angle 0 lies 6 units along +X from the centre, and a quarter turn lies 6 along +Z.
Vector3 OnCircle(Vector3 center, float radians) {
    return Flat(center) + Vector3(std::cos(radians), 0, std::sin(radians)) * kCircleRadius;
}

}  // namespace

ENGINE_COMPONENT(IceWormControl);

void IceWormControl::Describe(Fields<IceWormControl>& fields) {
    fields.Inherit<MapBossControl>().Add("glacierTemplate", &IceWormControl::glacierTemplate);
    fields.Add("burrowVFX", &IceWormControl::burrowVFX).Add("riseUpVFX", &IceWormControl::riseUpVFX);
    fields.Add("skillVFX", &IceWormControl::skillVFX);
}

Task<> IceWormControl::Initialize(ContentRow row) {
    co_await MapBossControl::Initialize(std::move(row));
    // `Spawn` is the starting value and its entry code does not run, so aiming at the boss has to
    // be turned off here.
    SetPlayerAutoTargetToSelf(false);
    BattleController::Instance()->AddToPoolIfNeeded(glacierTemplate);
}

bool IceWormControl::TakeDamage(DamageData& damageData) {
    if (currentState == EState::Burrow) return false;
    // Changes the caller's data in place: a hit of 200 goes on as 20.
    if (currentState == EState::FirstAppear) damageData.attackDamage *= kGuardedDamage;
    return MapBossControl::TakeDamage(damageData);
}

void IceWormControl::Death() {
    MapBossControl::Death();
    UpdateState(EState::Die);
}

// Entering states

void IceWormControl::UpdateState(EIceWormState next) {
    // Delayed calls may arrive after death, and this check keeps them from bringing the boss back
    // into its round.
    if (next == currentState || currentState == EState::Die) return;
    currentState = next;
    switch (next) {
        case EState::Spawn: burrowVFX->Play(); return SetExposed(false);
        case EState::FirstAppear: return Surface(/*leadsToSkill=*/false, &IceWormControl::OnFirstRisen);
        case EState::Burrow: return Dive();
        case EState::HeadToPlayer: return;
        case EState::Rise: return Surface(canPerformSkill, &IceWormControl::Burst);
        case EState::Skill: return StartSkill();
        case EState::Die:
            SetExposed(false);
            // Death can come in the middle of the summoning, with this effect still playing.
            skillVFX->Stop();
            return animatorController->PlayAnimationTrigger("die");
    }
}

void IceWormControl::SetExposed(bool isExposed) {
    bossCollider->SetEnabled(isExposed);
    SetPlayerAutoTargetToSelf(isExposed);
}

void IceWormControl::Dive() {
    animatorController->PlayAnimationTrigger("down");
    SetExposed(false);
    burrowVFX->Play();
    // Makes the first circling step take its angle afresh from where the boss dived.
    isCirclingInitialized = false;
    burrowDelta = 0;
    timeTillAttack = Random::Range(kShortestBurrow, kLongestBurrow);
    // An even chance: a draw of 1.3 leads to the skill, one of 0.7 does not.
    canPerformSkill = Random::Range(0.0f, 2.0f) > 1;
}

void IceWormControl::Surface(bool leadsToSkill, void (IceWormControl::*onRisen)()) {
    burrowVFX->Stop();
    riseUpVFX->Play();
    SetExposed(true);
    // Set ahead of the trigger, so the animator already knows which way to go when the rise
    // starts.
    animatorController->PlayAnimationBoolean("skill", leadsToSkill);
    animatorController->PlayAnimationTrigger("rise", [self = Ref(this), onRisen](EAnimationState) {
        if (!self->isDeath) std::invoke(onRisen, *self);
    });
}

// Called when the rising animation ends, so a hero who has left the radius by then is not hit.
void IceWormControl::Burst() {
    if (const auto player = FindHeroWithin(*physicManager, Position(), kBlastRadius)) {
        StrikeWithElement(*player, HitBy(*this, Intelligence() * kBurstDamage, EDamageType::Physic));
    }
    if (canPerformSkill) return UpdateState(EState::Skill);
    // The boss stays in `Rise` for this second, a state in which the fixed step does nothing.
    CallLater(kPauseAfterBurst, [this] { UpdateState(EState::Burrow); });
}

void IceWormControl::StartSkill() {
    timePlaySkill = kSkillSeconds;
    timePlaySkillVFX = kSummoningSeconds;
    SetExposed(true);
    CallLater(kSummoningEffectDelay, [this] {
        // Without this check the effect could start after `Die` had already stopped it.
        if (isDeath) return;
        skillVFX->Play();
        SoundService::PlaySoundEffect(SKILL_SFX);
    });
}

// The fixed step

void IceWormControl::UpdateMovement() {
    if (!canUpdate) return;
    if (isDeath) return UpdateState(EState::Die);
    switch (currentState) {
        case EState::Spawn: return Approach(kCircleRadius, EState::FirstAppear);
        case EState::HeadToPlayer: return Approach(kBlastRadius, EState::Rise);
        case EState::Skill: return StepSkill();
        case EState::Burrow:
            CircleAroundPlayer();
            timeTillAttack -= Time::kFixedDelta;
            if (timeTillAttack <= 0) UpdateState(EState::HeadToPlayer);
            return;
        default: return;  // The end of the clip moves it on.
    }
}

void IceWormControl::Approach(float distance, EIceWormState thenEnter) {
    // A step either changes the state or moves, not both. The distance itself counts as reached.
    distanceToPlayer <= distance ? UpdateState(thenEnter) : MoveTowardPlayer(kTunnellingSpeed);
}

void IceWormControl::CircleAroundPlayer() {
    const Vector3 player = PlayerPosition();
    if (!std::exchange(isCirclingInitialized, true)) {
        // Takes z before x to match `OnCircle`: a boss 3 units along +Z from the hero starts at a
        // quarter turn, so it joins the circle on its own side.
        circleAngle = std::atan2(Position().z - player.z, Position().x - player.x);
    }
    // The row's speed serves as radians a second, and no chill slows it.
    const float turn = Time::kFixedDelta * enemyModel->MovementSpeed();
    circleAngle += turn;
    burrowDelta = std::min(burrowDelta + Time::kFixedDelta, 1.0f);
    // Blends from the present position, not from the point of the dive, so each step closes a
    // growing share of the gap that is left. After a second the share is 1 and the boss sits on
    // the circle, moving along with the hero.
    GetNode()->SetPosition(Lerp(Position(), OnCircle(player, circleAngle), burrowDelta));
    TurnTo(OnCircle(player, circleAngle + turn * kStepsAhead));
}

void IceWormControl::StepSkill() {
    timePlaySkill -= Time::kFixedDelta;
    // The first test lets the countdown cross zero just once per skill, so the effect and the
    // animation are ended a single time.
    if (timePlaySkillVFX > 0 && (timePlaySkillVFX -= Time::kFixedDelta) <= 0) {
        skillVFX->Stop();
        animatorController->PlayAnimationBoolean("skill", false);
    }
    // Called on every step once the summoning is over; the callee limits its own rate.
    if (timePlaySkillVFX <= 0) OnSkillUpdate().Forget();
    if (timePlaySkill > 0) return;
    timePlaySkill = timePlaySkillVFX = kStopped;
    UpdateState(EState::Burrow);
}

// Glaciers

Task<> IceWormControl::OnSkillUpdate() {
    if (Time::Now() - lastSpawnGlaicer < spawnGlacierTime) co_return;
    // Noted before the wait for the pool, or each fixed step during that wait would ask for
    // another glacier.
    lastSpawnGlaicer = Time::Now();

    const auto battle = BattleController::Instance();
    // For a hero moving along +X with a direction of length 1, this is half a unit ahead and 6
    // above.
    const Vector3 spot =
        PlayerPosition() + battle->playerControl()->MoveDirection() * kGlacierLead + kUp * kGlacierHeight;
    const auto glacier =
        co_await battle->GetObjectFromPool<Projectile::DropProjectile>(glacierTemplate, spot, Quaternion());
    if (!glacier) co_return;

    SoundService::PlaySoundEffect(TARGETED_SFX);
    // The sound's delay and the glacier's hover share one constant, so a change to it moves both.
    Tween::After(this, kGlacierHoverSeconds, [] { SoundService::PlaySoundEffect(DROP_SFX); }).InRealTime();
    glacier->SetHoverTime(kGlacierHoverSeconds);
    glacier->Initialize(this, std::bind_front(&IceWormControl::OnGlacierHit, Ref(this)), /*speed=*/0, /*hits=*/1);
}

void IceWormControl::OnGlacierHit(Projectile::BaseProjectile& /*projectile*/, Node* /*hitObject*/,
                                  Vector3 hitPosition) {
    // Searches around the point of impact and ignores what was struck, so a near miss within 2
    // units still hurts.
    const auto player = FindHeroWithin(*physicManager, hitPosition, kBlastRadius);
    DamageData hit = HitBy(*this, Intelligence(), EDamageType::Magic);
    if (!player || !player->TakeDamage(hit)) return;
    // A reduction rate of 0.2 gives 0.5 - 0.1 = 0.4, so a draw of up to 40 freezes. Resistance is
    // spent here, which is why the effect is then applied without it.
    const float chance = kFreezeChance - kFreezeChance * player->ElementReductionRate(characterElement);
    const bool freezes = static_cast<float>(Random::Range(0, 100)) <= chance * 100;
    if (freezes) player->TakeElementEffectWithoutResist(characterElement);
}

}  // namespace Orbisvale::Character
