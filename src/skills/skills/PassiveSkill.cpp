/*
 * Turns a skill code into a lasting change of the owner's modifiers. A table pairs each code with
 * one or two shift functions, and `Grant` and `Revoke` run them while keeping the owner's record
 * in step. `Initialize` withdraws the old level before it applies the new one. One code is not in
 * the table: it listens for attacks on the owner and changes the attacker instead.
 */
#include "skills/skills/PassiveSkill.h"

#include <algorithm>

#include "battle/characters/PlayerControl.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::Skill::PassiveSkill);

using namespace Engine;

namespace Orbisvale::Skill {
namespace {

constexpr std::string_view kBrambleCurse = "TAL-03";

/// Adds an amount to a modifier for a sign of 1, and takes it away for -1.
using Shift = void (*)(BaseCharacter& owner, float amount, int sign);

// The modifier is a template argument, so each instance is a plain function that fits `Shift` and
// can sit in the constant table.
template <float BaseCharacter::* Modifier>
void ShiftFactor(BaseCharacter& owner, float amount, int sign) {
    owner.*Modifier += amount * static_cast<float>(sign);
}

template <int BaseCharacter::* Modifier>
void ShiftCount(BaseCharacter& owner, float amount, int sign) {
    // Rounded down before the sign is applied, so both directions move by the same whole number:
    // 1.5 adds 1 and later takes away 1. Flooring -1.5 would take away 2.
    owner.*Modifier += FloorToInt(amount) * sign;
}

template <EElement Element>
void ShiftResistance(BaseCharacter& owner, float amount, int sign) {
    if (sign > 0) {
        owner.AddElementalResistBonus(Element, amount);
    } else {
        owner.RemoveElementalResistBonus(Element, amount);
    }
}

void ShiftMoveSpeed(BaseCharacter& owner, float amount, int sign) {
    owner.SetMoveSpdModify(owner.MoveSpdModify() + amount * static_cast<float>(sign));
}

void ShiftCollectionRange(BaseCharacter& owner, float amount, int sign) {
    // The cast throws for an owner who is not the hero. `isHeroOnly` keeps `Apply` from getting
    // here, and without a recorded amount `Revoke` does not call it either.
    auto& hero = dynamic_cast<PlayerControl&>(owner);
    hero.SetCollectionRangeModify(hero.CollectionRangeModify() + amount * static_cast<float>(sign));
}

/// What a code does with its first value, and with its second.
struct Boon {
    std::string_view code;
    Shift first;
    Shift second = nullptr;
    bool isHeroOnly = false;
};

constexpr Shift kProjectileSpeed = ShiftFactor<&BaseCharacter::projectileSpeedModify>;
constexpr Shift kProjectileDamage = ShiftFactor<&BaseCharacter::projectileDamageModify>;

constexpr Boon kBoons[] = {
    {"TAL-01", ShiftResistance<EElement::Fire>},
    {"TAL-02", ShiftResistance<EElement::Ice>},
    {"TAL-04", ShiftFactor<&BaseCharacter::healReceivedModify>},
    {"TAL-05", ShiftFactor<&BaseCharacter::expReceivedModify>},
    {.code = "EHC-02", .first = ShiftCollectionRange, .isHeroOnly = true},
    {"EHC-03", ShiftFactor<&BaseCharacter::damageReceivedModify>},
    {"EHC-04", ShiftMoveSpeed},
    // These two are meant to differ only in their numbers.
    {"EHC-05", kProjectileSpeed, kProjectileDamage},
    {"EHC-06", kProjectileSpeed, kProjectileDamage},
    {"EHC-07", ShiftCount<&BaseCharacter::projectileCountModify>},
    {"EHC-08", ShiftCount<&BaseCharacter::projectilePierceModify>},
};

const Boon* FindBoon(std::string_view code) {
    const auto* found = std::ranges::find(kBoons, code, &Boon::code);
    return found == std::end(kBoons) ? nullptr : found;
}

/// Where the owner records a code's second amount.
std::string SecondKey(const std::string& code) {
    // "EHC-05" gives "EHC-05/2". Under a shared key the second `Grant` would find the first amount
    // and do nothing.
    return code + "/2";
}

// A null shift means that the code has no use for this value. A key already present means that the
// code has been counted, so a second skill with it adds nothing.
void Grant(BaseCharacter& owner, const std::string& key, Shift shift, float amount) {
    if (!shift || owner.skillAffectDict.Contains(key)) return;
    owner.skillAffectDict[key] = amount;
    shift(owner, amount, 1);
}

void Revoke(BaseCharacter& owner, const std::string& key, Shift shift) {
    // The amount is read before `Remove` erases it. It is the recorded amount and not the skill's
    // present value, so exactly what was added is taken back.
    const float amount = owner.skillAffectDict.ValueOr(key);
    if (shift && owner.skillAffectDict.Remove(key)) shift(owner, amount, -1);
}

}  // namespace

void PassiveSkill::Initialize(Ref<BaseCharacter> owner, SkillRow model, std::string code, int skillLevel,
                              float inputLastActivateTime) {
    // Must run before the base class replaces the owner, code and values, since it needs the old
    // ones to undo the old level. On first use there is no owner and it does nothing.
    Withdraw();
    BaseSkill::Initialize(std::move(owner), std::move(model), std::move(code), skillLevel, inputLastActivateTime);
    skillType = ESkillType::Passive;
    // The base class has just cleared `isApplying`, which is what lets an upgrade apply again.
    Activated().Forget();
}

Task<bool> PassiveSkill::Activated() {
    // The flag stays set, so a repeated call returns false without adding anything, and
    // `CanApplySkill` stays false.
    const bool wasApplying = std::exchange(isApplying, true);
    return Task<bool>::Done(!wasApplying && Apply());
}

bool PassiveSkill::Apply() {
    if (skillCode == kBrambleCurse) {
        // `Withdraw` drops this subscription before each new `Initialize`, so an upgrade does not
        // leave the handler registered twice.
        ownerChar->OnOtherCharacterAttack.Add(this, &PassiveSkill::OnOtherCharAttacked_Handler);
        return true;
    }
    const Boon* boon = FindBoon(skillCode);
    if (!boon) return false;
    // Counts as handled, although nothing is granted.
    if (boon->isHeroOnly && !ownerChar.As<PlayerControl>()) return true;

    Grant(*ownerChar, skillCode, boon->first, value_1);
    Grant(*ownerChar, SecondKey(skillCode), boon->second, value_2);
    return true;
}

void PassiveSkill::Withdraw() {
    if (!ownerChar) return;
    ownerChar->OnOtherCharacterAttack.RemoveAll(this);
    if (const Boon* boon = FindBoon(skillCode)) {
        Revoke(*ownerChar, skillCode, boon->first);
        Revoke(*ownerChar, SecondKey(skillCode), boon->second);
    }
}

void PassiveSkill::OnOtherCharAttacked_Handler(BaseCharacter* attacker) {
    // A burn, and walking into an enemy, name the victim as the attacker.
    if (skillCode != kBrambleCurse || !attacker || attacker == ownerChar.Get()) return;
    // Recorded on the attacker, not on the owner, so later blows from the same attacker find the
    // key and add nothing. `Withdraw` looks only at the owner and leaves this in place.
    Grant(*attacker, skillCode, ShiftFactor<&BaseCharacter::attackSpeedModify>, value_1);
}

}  // namespace Orbisvale::Skill
