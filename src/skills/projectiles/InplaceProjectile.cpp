/*
 * Keeps a list of the characters standing in a zone and reports hits on them. Contacts add
 * visitors and strike them at once, exits are only noted, and UpdateProjectile first drops the
 * departed and the dead and then strikes those who remain at intervals. The decal shows the zone
 * at the start and delays its return to the pool at the end.
 */
#include "skills/projectiles/InplaceProjectile.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "skills/hits/CharacterQueries.h"
#include "skills/projectiles/DecalMaterialAnimator.h"

ENGINE_COMPONENT(Orbisvale::Projectile::InplaceProjectile);

using namespace Engine;

namespace Orbisvale::Projectile {
namespace {

constexpr float kSecondsBetweenHits = 0.5f;

bool Contains(const std::vector<Ref<BaseCharacter>>& list, const Ref<BaseCharacter>& character) {
    return std::ranges::find(list, character) != list.end();
}

}  // namespace

void InplaceProjectile::Describe(Fields<InplaceProjectile>& fields) {
    fields.Inherit<BaseProjectile>();
    fields.Add("decalAnimator", &InplaceProjectile::decalAnimator);
}

void InplaceProjectile::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, float speed, int hits) {
    // A character left in the list from an earlier flight would count as already inside and miss
    // its entry hit.
    dealDamageTimeDict.clear();
    collideCharacters.clear();
    collideExitCharacter.clear();
    BaseProjectile::Initialize(std::move(firer), std::move(onHit), speed, hits);
    if (decalAnimator) decalAnimator->PlayAnimation("Show");
}

void InplaceProjectile::DisableObject() {
    // A second call while the zone is fading stops here, so the animation does not restart.
    if (std::exchange(projectileExpired, true)) return;
    if (decalAnimator) {
        // The callback is the only way from here to the pool, so the animator needs a set named
        // "Hide": for an unknown name it is not called.
        decalAnimator->PlayAnimation("Hide", [this] { BaseProjectile::DisableObject(); });
    } else {
        BaseProjectile::DisableObject();
    }
}

Ref<BaseCharacter> InplaceProjectile::VisitorOf(const Collider& collider) const {
    return hasInitialized && !projectileExpired ? Common::CharacterOn(collider.GetNode(), owner) : nullptr;
}

bool InplaceProjectile::OnContactHandler(Collider& other) {
    const auto visitor = VisitorOf(other);
    if (!visitor || visitor->IsDeath()) return false;

    // One frame can hold both its leaving and its return.
    std::erase(collideExitCharacter, visitor);
    if (!Contains(collideCharacters, visitor)) {
        collideCharacters.push_back(visitor);
        ReportHit(visitor->GetNode());
    }
    return true;
}

void InplaceProjectile::OnContactExit(Collider& other) {
    const auto visitor = VisitorOf(other);
    // Only noted here and applied in the next update, so a character that leaves and returns in
    // between stays listed and takes no second entry hit.
    if (visitor && !Contains(collideExitCharacter, visitor)) collideExitCharacter.push_back(visitor);
}

void InplaceProjectile::ForgetTheGone() {
    std::erase_if(collideCharacters, [this](const Ref<BaseCharacter>& character) {
        // The dead are pooled, and must not be struck wherever they rise again.
        const bool isDead = !character || character->IsDeath();
        if (isDead) dealDamageTimeDict.Remove(character);
        return isDead || Contains(collideExitCharacter, character);
    });
    collideExitCharacter.clear();
}

void InplaceProjectile::UpdateProjectile() {
    ForgetTheGone();
    const float now = Time::Now();
    for (const auto& character : collideCharacters) {
        float* lastHit = dealDamageTimeDict.Find(character);
        if (!lastHit) {
            // The first update after entry only starts the clock, since the contact has already
            // struck. Entering at 10.00 with an update at 10.02, the next hit comes in the first
            // update from 10.52 on.
            dealDamageTimeDict[character] = now;
        } else if (now - *lastHit >= kSecondsBetweenHits) {
            *lastHit = now;
            ReportHit(character->GetNode());
        }
    }
}

}  // namespace Orbisvale::Projectile
