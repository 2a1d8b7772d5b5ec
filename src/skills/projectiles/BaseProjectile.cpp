/*
 * Carries a projectile from `Initialize` to `DisableObject`, after which the same object can be
 * fired again. In between, frame updates move it, fixed updates end it by age or distance, and
 * contacts spend its hits; `IsInFlight` guards all three. The last hit or terrain does not switch
 * it off at once: `Expire` marks it and leaves `DisableObject` to a delayed call. Such calls must
 * be cancelled before reuse, or they would cut the next flight short.
 */
#include "skills/projectiles/BaseProjectile.h"

#include <algorithm>

#include "battle/characters/BaseCharacter.h"
#include "battle/enemies/BasePickup.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/scene/Registration.h"
#include "skills/hits/PooledEffect.h"
#include "skills/hits/Tags.h"

using namespace Engine;

namespace Orbisvale::Projectile {
namespace {

constexpr float kLingerSeconds = 0.25f;

bool Lists(const std::vector<std::string>& tags, std::string_view tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

}  // namespace

ENGINE_COMPONENT(BaseProjectile);

void BaseProjectile::Describe(Fields<BaseProjectile>& fields) {
    fields.Add("lifeTime", &BaseProjectile::lifeTime).Add("fSpeed", &BaseProjectile::fSpeed);
    fields.Add("hitVfxTemplate", &BaseProjectile::hitVfxTemplate);
    fields.Add("maxTravelDistance", &BaseProjectile::maxTravelDistance).Add("ignoreTag", &BaseProjectile::ignoreTag);
}

void BaseProjectile::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) {
    // Nothing of an earlier flight may stop this one.
    CancelCalls();
    projectileExpired = false;

    const Ref<Node>& node = GetNode();
    owner = std::move(firer);
    node->SetActive(true);
    OnHitAction = std::move(onHit);
    // `firer` must not be null. With 1 hit and a modifier of 2, the third hit ends the flight.
    hitCount = hits + owner->projectilePierceModify;
    spawnTime = Time::Now();
    spawnPosition = node->Position();
    node->SetRotation(LookRotation(Normalized(Flat(node->Forward()))));
    projectileCollider = GetComponent<Collider>();
    if (projectileCollider) projectileCollider->SetEnabled(true);
    if (speed != 0) fSpeed = speed;
    hasInitialized = true;

    // Rebuilt for each flight, so a derived class must add its own after this call. `ignoreTag` is
    // kept instead, hence the test for a duplicate.
    ignoreClass.clear();
    SetIgnoreClass<BaseWeapon, BasePickup, BaseProjectile>();
    if (!Lists(ignoreTag, Tags::kIgnoreProjectile)) ignoreTag.emplace_back(Tags::kIgnoreProjectile);
}

void BaseProjectile::DisableObject() {
    CancelCalls();
    GetNode()->SetActive(false);
    projectileExpired = false;
    hasInitialized = false;
    owner = nullptr;

    // Dropped first, since the listener may fire this very projectile again.
    const auto onDisable = std::move(OnDisableAction);
    ClearActions();
    // Must stay last: the listener may have started a new flight, which any later reset would
    // spoil.
    if (onDisable) onDisable(*this);
}

// Age and distance exclude each other here: whichever limit is set last switches the other off.
void BaseProjectile::SetLifeTime(float seconds) {
    lifeTime = seconds;
    maxTravelDistance = kNoLimit;
}

void BaseProjectile::SetMaxTravelDistance(float distance) {
    maxTravelDistance = distance;
    lifeTime = kNoLimit;
}

void BaseProjectile::ClearActions() {
    OnHitAction = nullptr;
    OnDisableAction = nullptr;
}

float BaseProjectile::Speed() const {
    return owner ? fSpeed * owner->projectileSpeedModify : fSpeed;
}

void BaseProjectile::OnUpdate() {
    if (IsInFlight()) UpdateProjectile();
}

void BaseProjectile::OnFixedUpdate() {
    UpdateExpireCondition();
}

void BaseProjectile::OnContactEnter(Collider& other) {
    if (IsInFlight()) OnContactHandler(other);
}

void BaseProjectile::UpdateExpireCondition() {
    if (!IsInFlight()) return;
    // With a life of 3 seconds and a start at 10, the first fixed step at 13 or later ends the
    // flight, with no linger or hit effect.
    const bool isTooOld = lifeTime > kNoLimit && lifeTime <= Time::Now() - spawnTime;
    const bool isTooFar =
        maxTravelDistance > kNoLimit && glm::distance(spawnPosition, GetNode()->Position()) >= maxTravelDistance;
    if (isTooOld || isTooFar) DisableObject();
}

void BaseProjectile::UpdateProjectile() {
    Advance(Speed());
}

void BaseProjectile::Advance(float speed) {
    const Ref<Node>& node = GetNode();
    node->SetPosition(node->Position() + node->Forward() * speed * Time::Delta());
}

bool BaseProjectile::OnContactHandler(Collider& other) {
    if (IsOwner(other)) return false;
    // Tested before the ignore lists, so ignoring the terrain tag lets nothing through.
    if (CheckHitTerrain(other)) return true;
    if (PassesThrough(other)) return false;

    // From 2, the first hit leaves 1 and the second expires the projectile. This comes before the
    // report, so that a callback that disables or fires it again also cancels the delayed call.
    if (--hitCount <= 0) Expire(kLingerSeconds);
    ReportHit(other.GetNode());
    SpawnHitVFX(GetNode()->Position());
    return true;
}

bool BaseProjectile::IsOwner(const Collider& collider) const {
    return owner && collider.GetNode() == owner->GetNode();
}

bool BaseProjectile::PassesThrough(const Collider& collider) const {
    const Node& node = *collider.GetNode();
    return Lists(ignoreTag, node.tag) || std::ranges::any_of(ignoreClass, [&](auto carries) { return carries(node); });
}

bool BaseProjectile::CheckHitTerrain(const Collider& collider) {
    if (collider.GetNode()->tag != Tags::kTerrain) return false;
    Expire(kLingerSeconds);
    SpawnHitVFX(GetNode()->Position());
    return true;
}

void BaseProjectile::Expire(float lingerSeconds) {
    projectileExpired = true;
    // A second call starts the wait anew and does not add another.
    CancelCalls();
    CallLater(lingerSeconds, [this] { DisableObject(); });
}

void BaseProjectile::ReportHit(Node* hitObject) {
    // A copy, which stays whole if the callback is dropped while it runs.
    if (const HitCallback onHit = OnHitAction) onHit(*this, hitObject, GetNode()->Position());
}

void BaseProjectile::SpawnHitVFX(Vector3 position) {
    // Not awaited, so the flight does not wait for the pool.
    PlayPooledEffect(hitVfxTemplate, position).Forget();
}

}  // namespace Orbisvale::Projectile
