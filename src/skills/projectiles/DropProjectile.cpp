/*
 * Runs a shot that hovers, spins and shakes in place, then falls until it touches ground.
 * Initialize shows the body and starts the hover timer, UpdateProjectile counts it down before
 * moving the node, and OnContactHandler turns the first ground contact into one report, an effect
 * and a delayed return to the pool. The second type adds a mark below the start, found by a sweep.
 */
#include "skills/projectiles/DropProjectile.h"

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"
#include "skills/hits/PooledEffect.h"
#include "skills/hits/Tags.h"

using namespace Engine;

namespace Orbisvale::Projectile {
namespace {

constexpr float kShakeStrength = 0.15f;
constexpr int kShakeVibrato = 40;
constexpr float kFastestSpin = 100;
constexpr float kLandedSeconds = 0.5f;
/// Of the sweep that finds the landing place.
constexpr float kProbeRadius = 1;
constexpr float kProbeDepth = 50;

}  // namespace

ENGINE_COMPONENT(DropProjectile);
ENGINE_COMPONENT(DropProjectileShowTarget);

void DropProjectile::Describe(Fields<DropProjectile>& fields) {
    fields.Inherit<BaseProjectile>();
    fields.Add("vfxInitialize", &DropProjectile::vfxInitialize).Add("objModel", &DropProjectile::objModel);
    fields.Add("hoverTime", &DropProjectile::hoverTime);
}

void DropProjectile::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) {
    BaseProjectile::Initialize(std::move(firer), std::move(onHit), speed, hits);
    ShowBody(true);
    // Both this timer and the shake below read hoverTime here, so a later change to it does not
    // affect the current flight.
    hoverTimer = hoverTime;
    // One that was cut short would leave the model off its centre for good.
    shake.Kill(true);
    shake = Tween::ShakePosition(objModel, kShakeStrength, hoverTime, kShakeVibrato);
    rotationSpeed = Random::Range(-kFastestSpin, kFastestSpin);
}

void DropProjectile::ShowBody(bool shown) {
    if (vfxInitialize) vfxInitialize->SetActive(shown);
    objModel->SetActive(shown);
}

void DropProjectile::UpdateProjectile() {
    // The frame that uses up the timer still only spins. With a hover of 1 second and frames of
    // 0.25, the fall begins in the fifth frame.
    if (hoverTimer > 0) {
        hoverTimer -= Time::Delta();
        objModel->Rotate({0, rotationSpeed * Time::Delta(), 0});
        return;
    }
    const Ref<Node>& node = GetNode();
    node->SetPosition(node->Position() - node->Up() * Speed() * Time::Delta());
}

bool DropProjectile::IsGround(const Collider& collider) {
    const std::string& tag = collider.GetNode()->tag;
    return tag == Tags::kFloor || tag == Tags::kTerrain;
}

bool DropProjectile::OnContactHandler(Collider& other) {
    if (other.GetComponent<BaseProjectile>() || !IsGround(other)) return false;

    // Expires before reporting, because the hit callback may disable the projectile. The hit count
    // plays no part: one landing ends the flight.
    Expire(kLandedSeconds);
    ShowBody(false);
    ReportHit(other.GetNode());
    SpawnHitVFX(other.ClosestPoint(GetNode()->Position()) + kEffectLift);
    return true;
}

void DropProjectileShowTarget::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) {
    DropProjectile::Initialize(std::move(firer), std::move(onHit), speed, hits);
    // Sweeps along the world's down axis, while the fall follows the node's own, so mark and
    // landing agree for an upright node. With no ground within the depth there is no mark, and the
    // flight goes on as usual.
    physicManager.SphereCastAll(GetNode()->Position(), kProbeRadius, -kUp, kProbeDepth);
    for (const CastHit& hit : physicManager.RaycastResults()) {
        if (!IsGround(*hit.collider)) continue;
        PlayPooledEffect(vfxInitialize, hit.point + kEffectLift, RandomYaw()).Forget();
        return;
    }
}

}  // namespace Orbisvale::Projectile
