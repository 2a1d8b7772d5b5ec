// The fire boss's three ways to hurt: its charge, its ring, and the cracks that it leaves.

#include "battle/characters/FireBehemothControl.h"
#include "battle/characters/Hits.h"
#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/mode/NavigationUtils.h"
#include "engine/core/Random.h"
#include "skills/hits/CharacterQueries.h"
#include "skills/projectiles/InplaceProjectile.h"

namespace Orbisvale::Character {

using namespace Engine;
using enum FireBehemothControl::EFireBehemothState;

namespace {

constexpr float kWindUpSeconds = 1;
constexpr float kChargeSpeed = 2;
/// Shares of its strength, and of its intelligence.
constexpr float kChargeDamage = 1.2f;
constexpr float kRingDamage = 0.1f;
constexpr float kCrackDamage = 0.25f;

/// Whether `interval` has passed since `last`; if so, it starts anew.
bool TakeTurn(float& last, float interval) {
    if (Time::Now() - last < interval) return false;
    // Counting restarts from now rather than from `last + interval`, so a long gap earns one turn
    // and not a run of overdue ones.
    last = Time::Now();
    return true;
}

}  // namespace

void FireBehemothControl::WindUpCharge() {
    PlaySound("03");
    objChargeVFX->SetActive(true);
    Animate(Anim_Run);
    // Should the boss die within this second, the request is ignored, since nothing leaves `Die`.
    CallLater(kWindUpSeconds, [this] { UpdateState(Charge); });
}

void FireBehemothControl::BeginCharge() {
    PlaySound("04");
    const Vector3 toPlayer = PlayerPosition() - Position();
    chargeDirection = Normalized(toPlayer);
    chargeStartPosition = Position();
    timeStartCharge = Time::Now();
    // A hero already in reach is hit before any step is taken. Otherwise the moving charge
    // measures its steering time and its length from the values set above.
    if (glm::length(toPlayer) <= minDistanceToCharge) HitPlayerAndEndCharge();
}

// Takes the colliders in the order found. The first obstacle or character among them ends the
// charge, so one check strikes at most one victim. The boss's own node is skipped, or it would run
// into itself.
void FireBehemothControl::UpdateChargingOverlap() {
    physicManager->OverlapSphere(chargeDetector->GetNode()->Position(), chargeDetector->Radius());
    for (const Ref<Collider>& found : physicManager->ColliderResults()) {
        if (found->GetNode() == GetNode()) continue;
        if (Common::IsObstacle(found)) return EndCharge();
        if (const auto victim = found->GetComponent<BaseCharacter>()) {
            DealChargeDamage(*victim);
            return EndCharge();
        }
    }
}

void FireBehemothControl::UpdateChargeMovement() {
    if (currentState != Charge || IsZero(chargeDirection)) return;
    // Measured straight from the start, so a charge that bent on its way may have run farther than
    // this.
    if (glm::distance(chargeStartPosition, Position()) >= chargeDistance) return EndCharge();

    Vector3 toPlayer = PlayerPosition() - Position();
    if (Time::Now() - timeStartCharge <= timeChargeCanChangeDirection) {
        // The raised height also counts in the reach test below: a hero 1 across and 2 down is 1
        // away while the charge steers, but about 2.24 away afterwards.
        toPlayer.y = std::max(toPlayer.y, 0.0f);  // Never into the ground.
        chargeDirection = Normalized(toPlayer);
        LookAtPlayer();
    }
    if (glm::length(toPlayer) <= minDistanceToCharge) return HitPlayerAndEndCharge();

    Step(chargeDirection, kChargeSpeed);
    if (TakeTurn(lastSpawnFireCrack, spawnFireCrackInterval)) SpawnFireCrack().Forget();
}

void FireBehemothControl::HitPlayerAndEndCharge() {
    DealChargeDamage(*BattleController::Instance()->playerControl());
    EndCharge();
}

void FireBehemothControl::DealChargeDamage(BaseCharacter& hitChar) {
    objChargeHitVFX->SetActive(true);
    StrikeWithElement(hitChar, HitBy(*this, Strength() * kChargeDamage, EDamageType::Physic));
}

// The overlap check and the movement step both finish a charge through here, so the effect goes
// off and the end time is noted whichever comes first.
void FireBehemothControl::EndCharge() {
    timeLastCharge = Time::Now();
    objChargeVFX->SetActive(false);
    UpdateState(Idle);
}

void FireBehemothControl::UpdateFireRingOverlap() {
    const auto player = FindHeroWithin(*physicManager, Position(), fireRingRadius);
    if (!player || player->IsDeath()) return;
    // This clock and the next are asked only while a living hero stands in the ring, so one who
    // enters after a long absence is burnt at once. At the default half second, that makes 0.2 of
    // the boss's intelligence each second.
    if (TakeTurn(lastDealEternalDamageTime, dealEternalDamageInterval)) {
        DamageData hit = HitBy(*this, Intelligence() * kRingDamage, EDamageType::Magic);
        hit.attackElement = EElement::Fire;
        player->TakeDamage(hit);
    }
    if (TakeTurn(lastDealEternalDebuffTime, dealEternalDebuffInterval)) {
        player->TakeElementEffectWithoutResist(EElement::Fire);
    }
}

Task<> FireBehemothControl::SpawnFireCrack() {
    Vector3 spot = Position();
    NavigationUtils::RandomPositionCanReachPlayer(Position(), /*radius=*/0, spot);
    const auto crack = co_await BattleController::Instance()->GetObjectFromPool<Projectile::InplaceProjectile>(
        objFireCrackTemplate, spot);
    if (!crack) co_return;

    PlaySound("02");
    crack->GetNode()->SetEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
    crack->GetNode()->SetLocalScale(Vector3(fireCrackScale));
    crack->SetLifeTime(fireCrackLifeTime);
    crack->Initialize(this, std::bind_front(&FireBehemothControl::OnFireCrackDealDamage, Ref(this)), /*speed=*/0,
                      /*hits=*/1);
    // Set again after the wait for the pool, so the interval runs from the crack's appearance.
    // Without a crack, the time noted by `TakeTurn` stands.
    lastSpawnFireCrack = Time::Now();
}

void FireBehemothControl::OnFireCrackDealDamage(Projectile::BaseProjectile& /*projectile*/, Node* hitObj,
                                                Vector3 /*hitPoint*/) {
    const auto victim = Common::CharacterOn(hitObj, /*except=*/this);
    if (!victim || victim->IsDeath()) return;
    // Filled in by hand and not by `HitBy`, so no critical chance or factor is passed on from the
    // boss. A magic attack power of 200 gives 50.
    StrikeWithElement(*victim, {.attacker = this,
                                .attackDamage = GetAttackPower(EDamageType::Magic) * kCrackDamage,
                                .attackElement = EElement::Fire,
                                .damageType = EDamageType::Magic});
}

}  // namespace Orbisvale::Character
