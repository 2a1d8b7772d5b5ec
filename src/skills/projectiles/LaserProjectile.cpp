/*
 * Holds a beam between owner and target, and finds its victims by a ray instead of by contacts.
 * Each update rebuilds the list of characters on the line, stretches the mesh and reports those
 * whose interval has passed; when the target no longer qualifies, the projectile disables itself.
 * Disabling hides the mesh and stops the skill's sounds.
 */
#include "skills/projectiles/LaserProjectile.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "skills/hits/CharacterQueries.h"

ENGINE_COMPONENT(Orbisvale::Projectile::LaserProjectile);

using namespace Engine;

namespace Orbisvale::Projectile {
namespace {

constexpr float kMeshLength = 10;
constexpr float kWidthScale = 0.1f;
/// How far past the target's centre the beam still strikes.
constexpr float kOverreach = 1;

}  // namespace

void LaserProjectile::Describe(Fields<LaserProjectile>& fields) {
    fields.Inherit<BaseProjectile>();
    fields.Add("beamMesh", &LaserProjectile::beamMesh).Add("timeBetweenDamage", &LaserProjectile::timeBetweenDamage);
}

void LaserProjectile::Initialize(Ref<BaseCharacter> firer, HitCallback onHit, Ref<BaseCharacter> target,
                                 float interval) {
    targetCharacter = std::move(target);
    timeBetweenDamage = interval;
    dealDamageTimeDict.clear();
    collideCharacters.clear();
    BaseProjectile::Initialize(std::move(firer), std::move(onHit), 0, 1);

    // The node rests at the origin, since StretchBeam places the mesh itself in every update.
    // Until the first one, the zero scale keeps the beam invisible.
    GetNode()->SetPosition(kZero);
    GetNode()->SetRotation(Quaternion());
    beamMesh->SetLocalScale(kZero);
}

bool LaserProjectile::HasTarget() const {
    return targetCharacter && targetCharacter->IsAtWork() && targetCharacter->canBeDamaged &&
           !targetCharacter->IsDeath();
}

void LaserProjectile::UpdateProjectile() {
    collideCharacters.clear();
    if (!HasTarget()) return DisableObject();

    const Vector3 from = owner->Position();
    const Vector3 to = targetCharacter->Position();
    StretchBeam(from, to);
    FindCharactersOnBeam(from, to);

    for (const auto& character : collideCharacters) {
        float& lastHit = dealDamageTimeDict[character];
        // With an interval of 0.5, a character hit at 3.0 is skipped at 3.4 and struck again at
        // 3.5. The times last for the whole flight, so stepping out of the beam and back does not
        // shorten the wait.
        if (Time::Now() - lastHit < timeBetweenDamage) continue;
        lastHit = Time::Now();
        ReportHit(character->GetNode());
    }
}

void LaserProjectile::StretchBeam(Vector3 from, Vector3 to) {
    beamMesh->SetPosition((from + to) / 2.0f);
    // The cross product is level and at right angles to the beam. Turning the mesh's forward axis
    // to it lays the long X axis on the line; which end points to the target does not matter for a
    // centred mesh.
    beamMesh->SetRotation(LookRotation(glm::cross(kUp, to - from)));
    // For points 6 apart the X scale is 6 / 10 = 0.6.
    beamMesh->SetLocalScale({glm::distance(from, to) / kMeshLength, beamMesh->LocalScale().y, kWidthScale});
}

void LaserProjectile::FindCharactersOnBeam(Vector3 from, Vector3 to) {
    // Added before the cast, so the target is struck even if the ray misses its colliders. The
    // search below keeps it, or anyone with several colliders, from being listed twice.
    collideCharacters.push_back(targetCharacter);
    physicManager.RaycastAll(from, Normalized(to - from), glm::distance(from, to) + kOverreach);
    for (const CastHit& hit : physicManager.RaycastResults()) {
        const auto character = Common::CharacterOn(hit.collider->GetNode(), owner);
        if (character && std::ranges::find(collideCharacters, character) == collideCharacters.end()) {
            collideCharacters.push_back(character);
        }
    }
}

void LaserProjectile::OnDisabled() {
    // The next cast may hold it for a frame or two before it is aimed.
    if (beamMesh) beamMesh->SetLocalScale(kZero);
    if (targetCharacter.Id() == 0) return;
    for (const std::string_view sound : {kStartSound, kLoopSound}) {
        SoundService::StopSoundEffect(SoundService::PathOf(ESoundFx::sfx_HeroSkill, sound));
    }
}

}  // namespace Orbisvale::Projectile
