// The auto-cast skills whose projectiles stay and strike again and again: whirlwinds, embers, beams and shields.
#include <algorithm>

#include "battle/characters/BaseCharacter.h"
#include "battle/characters/Hits.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/mode/NavigationUtils.h"
#include "content/models/SkillModel.h"
#include "engine/core/Random.h"
#include "skills/projectiles/LaserProjectile.h"
#include "skills/projectiles/RotateInPlaceProjectile.h"
#include "skills/projectiles/ShieldProjectile.h"
#include "skills/skills/AutoCastSkill.h"

using namespace Engine;
using namespace Orbisvale::Projectile;

namespace Orbisvale::Common {
namespace {

// The radius around the owner within which a whirlwind looks for its place.
constexpr float kWhirlwindScatter = 5;

}  // namespace

// `place` starts as the owner's own flattened position and is handed to the search to be
// overwritten. The search's result is not checked, so if it leaves `place` alone, the owner's spot
// is what comes back.
Vector3 AutoCastSkill::RandomGroundNearby(float radius) const {
    Vector3 place = Flat(ownerChar->Position());
    NavigationUtils::RandomPositionCanReachPlayer(ownerChar->Position(), radius, place);
    return place;
}

// The cooldown restarts before the wait for the projectiles, so time spent spawning counts towards
// it. The cast reports true even when nothing was spawned.
Task<bool> AutoCastSkill::CastWhirlwinds() {
    RestartCooldown();
    DisableTracked();
    PlaySound(skillCode);
    const auto zones =
        co_await SpawnProjectile<RotateInPlaceProjectile>(CountWithoutBonus(), ownerChar->Position(), Quaternion(), 1);
    for (const auto& zone : zones) {
        // Each zone draws its own random place, so several whirlwinds of one cast spread out. The
        // cooldowns go in as the row gives them, without the hero's haste.
        zone->Initialize(ownerChar, HitCallback(), cooldown, cooldown2, RandomGroundNearby(kWhirlwindScatter), 1);
        Track(*zone);
    }
    co_return true;
}

// Here `value_1` is the change to move speed, lasting `cooldown2` seconds, and `value_2` is the
// damage. Contacts without a character are ignored.
void AutoCastSkill::HitWithWhirlwind(const Contact& contact) {
    if (!contact.victim) return;
    contact.victim->ReceiveStatEffect(ECharacterStats::MoveSpd, value_1, cooldown2);
    DamageData hit = ProjectileHit(value_2);
    // A zone strikes repeatedly, so its hits give up both interruptions; otherwise each pulse
    // could break off what the victim is doing.
    hit.canDisruptAttack = hit.canDisruptMovement = false;
    StrikeWithElement(*contact.victim, hit);
}

Task<bool> AutoCastSkill::CastEmbers() {
    PlaySound(skillCode);
    RestartCooldown();
    const auto zones =
        co_await SpawnProjectile<BaseProjectile>(CountWithoutBonus(), ownerChar->Position(), WeaponRotation(), 1);
    for (const auto& zone : zones) {
        // All embers spawn at the owner, so each is moved to a random spot within `range` and
        // turned by a random yaw before it is initialised.
        zone->GetNode()->SetPosition(RandomGroundNearby(range));
        zone->GetNode()->SetEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
        zone->SetLifeTime(cooldown2);
        zone->Initialize(ownerChar, HitCallback(), settings.speed, hitCount);
        Track(*zone);
    }
    co_return true;
}

// Embers deal no direct damage here. They only put the row's element on the victim.
void AutoCastSkill::HitWithEmbers(const Contact& contact) {
    if (contact.victim) contact.victim->TakeElementEffectWithoutResist(skillDataCMS->SkillElement());
}

// The query already takes `range`, but `distanceToPlayer` is tested against it as well. That field
// is also the sort key, so the list runs from the nearest up and holds nobody whose key exceeds
// the range. Equal distances come in no fixed order.
std::vector<Ref<BaseCharacter>> AutoCastSkill::NearestEnemies() const {
    const auto& enemies = BattleController::Instance()->EnemiesController();
    std::vector<Ref<BaseCharacter>> found;
    for (const auto& character : enemies->GetCharactersByRange(ownerChar->Position(), range)) {
        if (character && character != ownerChar && !character->IsDeath() && character->distanceToPlayer <= range) {
            found.push_back(character);
        }
    }
    std::ranges::sort(found, {}, [](const auto& character) { return character->distanceToPlayer; });
    return found;
}

Task<bool> AutoCastSkill::CastBeams() {
    const auto targets = NearestEnemies();
    // Leaving before `RestartCooldown` keeps the cooldown unspent, so the skill can try again as
    // soon as an enemy is near. The same holds when no beam could be spawned.
    if (targets.empty()) co_return false;

    const auto beams =
        co_await SpawnProjectile<LaserProjectile>(CountWithoutBonus(), ownerChar->Position(), WeaponRotation(), 0);
    if (beams.empty()) co_return false;
    for (std::size_t index = 0; index < beams.size(); ++index) {
        // Beams and targets pair up by index. With three beams and two enemies, beams 0 and 1 each
        // take one and beam 2 is disabled; with five enemies, only the nearest three are hit.
        if (index < targets.size()) {
            beams[index]->SetLifeTime(cooldown2);
            beams[index]->Initialize(ownerChar, HitCallback(), targets[index], value_2);
        } else {
            beams[index]->DisableObject();
        }
    }
    PlaySound(LaserProjectile::kStartSound);
    PlaySound(LaserProjectile::kLoopSound);
    RestartCooldown();
    co_return true;
}

void AutoCastSkill::HitWithBeam(const Contact& contact) {
    DamageData hit = ProjectileHit(value_1);
    if (contact.victim) contact.victim->TakeDamage(hit);
}

// Adds at most one shield per cast, up to the smaller of the projectile count and the number of
// anchors. With a count of 4 and 3 anchors the limit is 3. At the limit the cast still restarts
// the cooldown and reports true.
Task<bool> AutoCastSkill::CastShield() {
    RestartCooldown();
    const int mostShields = std::min(CountWithoutBonus(), static_cast<int>(shieldAnchors.size()));
    if (std::ssize(currentProjectiles) >= mostShields) co_return true;

    for (const auto& shield :
         co_await SpawnProjectile<ShieldProjectile>(1, ownerChar->Position(), WeaponRotation(), 0)) {
        // No time limit in practice: a shield is not meant to run out by age.
        shield->SetLifeTime(std::numeric_limits<float>::max());
        shield->Initialize(ownerChar, HitCallback(), 0, range, value_2);
        Track(*shield);
        PlaySound(skillCode);
        // The angle between shields depends on how many there are, so the whole ring is laid out
        // again after each addition.
        SpaceShields();
    }
    co_return true;
}

// Spreads the shields evenly on a circle. With four, the angles are 0, 90, 180 and 270 degrees.
// The height is scaled by `range` too: at a range of 2, index 1 of 4 lands at about (0, 1, 2).
// With no shields the loop never runs, so nothing is divided by zero.
void AutoCastSkill::SpaceShields() {
    const std::size_t count = std::min(currentProjectiles.size(), shieldAnchors.size());
    for (std::size_t index = 0; index < count; ++index) {
        const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
        shieldAnchors[index]->SetLocalPosition(Vector3(std::cos(angle), 0.5f, std::sin(angle)) * range);
        currentProjectiles[index].As<ShieldProjectile>()->SetShieldAnchor(shieldAnchors[index]);
    }
}

void AutoCastSkill::HitWithShield(const Contact& contact) {
    auto* shield = dynamic_cast<ShieldProjectile*>(contact.projectile);
    if (!shield || !contact.node) return;

    const auto shot = contact.node->GetComponent<BaseProjectile>();
    // A shot is tested before a character, so one contact uses the shield once. Shots that have no
    // owner, or belong to the shield's owner, are not stopped.
    if (shot && shot->Owner() && shot->Owner() != ownerChar) {
        shield->OnShieldHit();
        shot->DisableObject();
    } else if (contact.victim) {
        shield->OnShieldHit();
        DamageData hit = ProjectileHit(value_1);
        contact.victim->TakeDamage(hit);
    }
}

}  // namespace Orbisvale::Common
