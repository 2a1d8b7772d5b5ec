// What the auto-cast skills share: the table of codes, fans of projectiles, and the way back from their hits.
#include "skills/skills/AutoCastSkill.h"

#include <algorithm>

#include "battle/controller/BattleController.h"
#include "battle/weapons/BaseWeapon.h"
#include "content/models/SkillModel.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "framework/audio/SoundService.h"
#include "skills/hits/CharacterQueries.h"

ENGINE_COMPONENT(Orbisvale::Common::AutoCastSkill);

using namespace Engine;

namespace Orbisvale::Common {
namespace {

constexpr float kEarliestFirstCast = 0.2f;
constexpr float kLatestFirstCast = 0.5f;
constexpr float kFanStepDegrees = 10;

}  // namespace

// Pairs a skill code with the method that casts it and the one that answers its projectiles' hits.
// `hit` stays null where no report is expected, and OnProjectileHitHandler then ignores any that
// comes.
struct AutoCastSkill::Behaviour {
    std::string_view code;
    Task<bool> (AutoCastSkill::*cast)();
    void (AutoCastSkill::*hit)(const Contact&) = nullptr;
};

const AutoCastSkill::Behaviour* AutoCastSkill::FindBehaviour(std::string_view code) {
    using Self = AutoCastSkill;
    // Static, because Initialize keeps a pointer into this table for as long as the skill lives.
    // Codes may share methods: the second and third rows cast and hit alike, and differ only
    // through their data.
    static constexpr Behaviour kBehaviours[] = {
        {"CBT-01", &Self::CastWhirlwinds, &Self::HitWithWhirlwind},
        {"CBT-02", &Self::CastBolts, &Self::HitWithBolt},
        {"CBT-03", &Self::CastBolts, &Self::HitWithBolt},
        {"CBT-04", &Self::CastBoulders, &Self::HitWithBoulder},
        {"CBT-05", &Self::CastEmbers, &Self::HitWithEmbers},
        {"CBT-06", &Self::CastAura},
        {"CBT-07", &Self::CastLightning},
        {"CBT-08", &Self::CastWard},
        {"CBT-09", &Self::CastBeams, &Self::HitWithBeam},
        {"CBT-10", &Self::CastShield, &Self::HitWithShield},
        {"SYN-01", &Self::CastVolley, &Self::HitWithMeteor},
        {"SYN-02", &Self::CastVolley, &Self::HitWithFreeze},
        {"EHC-01", &Self::CastHeal},
    };
    const auto* found = std::ranges::find(kBehaviours, code, &Behaviour::code);
    return found == std::end(kBehaviours) ? nullptr : found;
}

void AutoCastSkill::Describe(Fields<AutoCastSkill>& fields) {
    fields.Inherit<BaseSkill>();
    fields.Add("projectileTemplate", &AutoCastSkill::projectileTemplate)
        .Add("shieldAnchors", &AutoCastSkill::shieldAnchors);
}

void AutoCastSkill::Initialize(Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                               float inputLastActivateTime) {
    BaseSkill::Initialize(std::move(owner), std::move(model), std::move(code), skillLevel, inputLastActivateTime);
    skillType = ESkillType::AutoCast;
    // The lookup and the settings read `skillCode` and `skillDataCMS`, so both must follow the
    // base class's Initialize.
    behaviour = FindBehaviour(skillCode);
    settings = ReadSettings();

    if (inputLastActivateTime <= 0) {
        // Dates the last cast back so that the cooldown is nearly over. At time 100 with a
        // cooldown of 8 and a roll of 0.3 this gives 92.3, so the first cast is due at 100.3.
        lastActivateTime = Random::Range(kEarliestFirstCast, kLatestFirstCast) + Time::Now() - FinalCooldown();
    }
    if (projectileTemplate) BattleController::Instance()->AddToPoolIfNeeded(projectileTemplate->GetNode());
    // The aura pulses too often to sound each time.
    if (skillCode == "CBT-06") PlaySound(skillCode);
}

AutoCastSkill::Settings AutoCastSkill::ReadSettings() const {
    const Settings defaults;
    // Without a readable number the count stays 1 and the speed 20. The other three stay empty, so
    // that the casts can tell a missing setting from a zero.
    return {.count = Text::ParseInt(skillDataCMS->EffectDict().ValueOr("projectile_count")).value_or(defaults.count),
            .speed = EffectSetting("projectile_speed").value_or(defaults.speed),
            .scale = EffectSetting("scale"),
            .blastRange = EffectSetting("blast_range"),
            .elementChance = EffectSetting("elemental_effect_chance")};
}

Task<bool> AutoCastSkill::Activated() {
    if (!hasInitialize || !behaviour) co_return false;
    // A cast spans frames while a pool grows, and the next step must not start another.
    isApplying = true;
    // The guard clears the flag however the cast ends, and only after the awaited cast below has
    // finished.
    const ScopeGuard release([this] { isApplying = false; });
    co_return co_await (this->*behaviour->cast)();
}

void AutoCastSkill::OnProjectileHitHandler(BaseProjectile& invokeProjectile, Node* hitObj, Vector3 hitPosition) {
    // Projectiles can outlive the skill, so a late report has to be dropped here.
    if (!hasInitialize || !behaviour || !behaviour->hit) return;
    (this->*behaviour->hit)({&invokeProjectile, hitObj, CharacterOn(hitObj, ownerChar), hitPosition});
}

void AutoCastSkill::OnSkillEnd() {
    // Zones and shields end with the skill. Shots and beams were never tracked: they run out, and harm nobody.
    DisableTracked();
    // The owner may live on without this skill. A handler left behind would still point to it, and
    // a count left at 1 would make a later CastWard refuse.
    if (skillCode == "CBT-08" && ownerChar) {
        ownerChar->OnCharacterLoseShield.Clear();
        ownerChar->shieldCount = 0;
    }
    if (skillCode == "CBT-01") SoundService::StopSoundEffect(SoundPath(skillCode));
    BaseSkill::OnSkillEnd();
}

int AutoCastSkill::CountWithBonus() const {
    // A penalty can bring this to zero or below, and SpawnFan then returns an empty fan.
    return settings.count + ownerChar->projectileCountModify;
}

int AutoCastSkill::CountWithoutBonus() const {
    // A count of 3 stays 3 with a bonus of 2, and becomes 2 with a penalty of 1.
    return settings.count + std::min(0, ownerChar->projectileCountModify);
}

Quaternion AutoCastSkill::WeaponRotation() const {
    const auto weapon = ownerChar->CurrentWeapon();
    return weapon ? weapon->GetNode()->Rotation() : LookRotation(ownerChar->CurrentWeaponForward());
}

Task<std::vector<Ref<Node>>> AutoCastSkill::SpawnFan(int count, Vector3 position, Quaternion rotation, float scale) {
    const Vector3 angles = EulerAngles(rotation);
    const int middle = count / 2;
    std::vector<Ref<Node>> fan;
    for (int index = 0; index < count; ++index) {
        // Three projectiles get -10, 0 and 10 degrees; four get -20, -10, 0 and 10. One of them
        // thus always flies straight ahead, and an even fan leans to the negative side.
        const float yaw = kFanStepDegrees * static_cast<float>(index - middle);
        const auto node = co_await BattleController::Instance()->GetObjectFromPool<Node>(
            projectileTemplate->GetNode(), position, Euler(angles + Vector3(0, yaw, 0)));
        fan.push_back(node);

        // Each wait for the pool can span frames, so this is tested after every one. The fan is
        // all or nothing: on failure those already taken are switched off, and callers never meet
        // a null node.
        if (!node || !hasInitialize || IsDestroyed()) {
            for (const auto& unused : fan) {
                if (unused) unused->SetActive(false);
            }
            co_return std::vector<Ref<Node>>();
        }
        // It may wait frames to be fired, and whoever it touched meanwhile would never be seen to enter.
        if (const auto collider = node->GetComponent<Collider>()) collider->SetEnabled(false);
        // Without the setting `scale` is ignored as well, and the node keeps the size it came
        // with.
        if (settings.scale) node->SetLocalScale(Vector3(*settings.scale * scale));
    }
    co_return fan;
}

Task<Ref<Node>> AutoCastSkill::SpawnOwnVFX(Vector3 position, Quaternion rotation) {
    const auto battle = BattleController::Instance();
    // Asked for on each spawn, so no earlier step has to set up this pool.
    battle->AddToPoolIfNeeded(ownerVFXObj);
    return battle->GetObjectFromPool<Node>(ownerVFXObj, position, rotation);
}

Projectile::BaseProjectile::HitCallback AutoCastSkill::HitCallback() {
    return [self = Ref(this)](BaseProjectile& projectile, Node* hitObj, Vector3 position) {
        if (self) self->OnProjectileHitHandler(projectile, hitObj, position);
    };
}

DamageData AutoCastSkill::ProjectileHit(float factor) const {
    // The hit methods call this on contact, so the owner's power at the impact counts, not at the
    // shot. A power of 40, a modifier of 1.25 and a factor of 0.5 give 25.
    const float power = ownerChar->GetAttackPower(skillDataCMS->DamageType()) * ownerChar->projectileDamageModify;
    return MakeHit(power * factor);
}

void AutoCastSkill::Track(BaseProjectile& projectile) {
    currentProjectiles.emplace_back(&projectile);
    // Assigned rather than added, so it replaces what an earlier user of the pooled projectile had
    // set.
    projectile.OnDisableAction = [self = Ref(this)](BaseProjectile& returned) {
        if (self) std::erase(self->currentProjectiles, &returned);
    };
}

void AutoCastSkill::DisableTracked() {
    // The list is emptied before the loop. Disabling a projectile can run the action set in Track,
    // which erases from `currentProjectiles` and would upset a loop over that same list.
    for (const auto& projectile : std::exchange(currentProjectiles, {})) {
        if (projectile && !projectile->ProjectileExpired()) projectile->DisableObject();
    }
}

}  // namespace Orbisvale::Common
