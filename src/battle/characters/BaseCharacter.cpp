// A character's life cycle, stats and weapons.
#include "battle/characters/BaseCharacter.h"

#include <algorithm>

#include "battle/characters/AnimatorControl.h"
#include "battle/characters/CharacterCanvas.h"
#include "battle/characters/CharacterEffectsControl.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Registration.h"
#include "framework/services/StringUtil.h"
#include "skills/hits/PhysicManager.h"

namespace Orbisvale {
namespace {

constexpr int kQueryResults = 16;
/// The resistance that wards off half.
constexpr float kHalvingResistance = 100;

}  // namespace

ENGINE_COMPONENT(BaseCharacter);

void BaseCharacter::Describe(Engine::Fields<BaseCharacter>& fields) {
    fields.Add("characterCanvas", &BaseCharacter::characterCanvas);
    fields.Add("characterEffects", &BaseCharacter::characterEffects);
    fields.Add("characterController", &BaseCharacter::characterController);
    fields.Add("animatorController", &BaseCharacter::animatorController);
    fields.Add("weaponLists", &BaseCharacter::weaponLists);
    fields.Add("fMinDistanceToMove", &BaseCharacter::fMinDistanceToMove);
    fields.Add("skillHolder", &BaseCharacter::skillHolder);
}

// Both are defined here, where PhysicManager is a complete type, as the unique_ptr member needs
// for its deletion.
BaseCharacter::BaseCharacter() = default;
BaseCharacter::~BaseCharacter() = default;

Engine::Task<> BaseCharacter::Initialize(ContentRow row) {
    // The reset comes first because it clears what the last life left; the row is then loaded onto
    // a clean state, and the weapons are initialised after that. The returned task is already
    // finished, so nothing here waits.
    ResetCharacter();
    InitInfo(row);
    InitWeapons();
    canUpdate = true;
    physicManager = std::make_unique<Common::PhysicManager>(kQueryResults);
    return Engine::Task<>::Done();
}

void BaseCharacter::LoadData(const ContentRow& row) {
    dataCMS = row;
}

void BaseCharacter::InitInfo(const ContentRow& row) {
    // Loading precedes the drawing because the text and the bar read the stats, which an override
    // of LoadData may set.
    LoadData(row);
    if (characterCanvas) characterCanvas->UpdateDebugTextVisibility();
    UpdateDebugText();
    UpdateHPBar();
}

void BaseCharacter::InitWeapons() {
    for (const auto& weapon : weaponLists) weapon->Initialize(this);
}

void BaseCharacter::ResetCharacter() {
    if (characterController) characterController->SetEnabled(true);
    // The callback holds a Ref and tests it, so a hit event that arrives after the character is
    // gone does nothing. The animator control is required here, while the character controller is
    // optional.
    animatorController->OnExecuteAttackLogic_Action = [self = Engine::Ref(this)] {
        if (self) self->OnExecuteAttackLogic_Handler();
    };
    ClearLife();
    canUpdate = true;
    canBeDamaged = true;
    // Switched on last, once the state of the new life is in place.
    GetNode()->SetActive(true);
}

void BaseCharacter::OnDestroyCharacter() {
    characterController = nullptr;
    if (animatorController) animatorController->OnExecuteAttackLogic_Action = nullptr;
    animatorController = nullptr;
    ClearLife();
    canUpdate = false;
    canBeDamaged = false;
}

void BaseCharacter::ClearLife() {
    CancelCalls();
    // A push left over from the last life must not go on moving the character in this one.
    pushAwayTweener.Kill();
    pushAwayTweener = {};
    if (skillHolder) skillHolder->DestroyChildren();
    // Back to absent, not merely empty, so HasSkill is false until skills are loaded again.
    characterSkills.reset();

    isDeath = false;
    isDisabled = false;
    canDropItem = true;
    distanceToPlayer = kFarAway;
    shieldCount = 0;

    currentElementalEffect.reset();
    statEffects.clear();
    elementalResistBonus.clear();
    skillAffectDict.clear();
    // Factors start at 1 and added counts at 0, the values that change nothing.
    attackSpeedModify = moveSpdModify = damageReceivedModify = healReceivedModify = expReceivedModify = 1;
    projectileSpeedModify = projectileDamageModify = 1;
    projectileCountModify = projectilePierceModify = 0;

    // OnDamageTaken is not cleared here, so its listeners carry over from one life to the next.
    OnOtherCharacterAttack.Clear();
    OnCharacterLoseShield.Clear();
}

float BaseCharacter::GetAttackPower(EDamageType damageType) const {
    return damageType == EDamageType::Magic ? Intelligence() : Strength();
}

void BaseCharacter::SetMoveSpdModify(float value) {
    // Replaces the modifier instead of adding to it, and passes the animator the same factor.
    moveSpdModify = value;
    if (animatorController) animatorController->UpdateAnimationMoveSpeedModify(value);
}

void BaseCharacter::RemoveElementalResistBonus(EElement element, float value) {
    float* bonus = elementalResistBonus.Find(element);
    if (!bonus) return;
    *bonus -= value;
    // Taking 30 from a bonus of 20 removes the entry, so the bonus reads as 0 and not -10.
    if (*bonus <= 0) elementalResistBonus.Remove(element);
}

float BaseCharacter::ElementReductionRate(EElement element) const {
    const float resistance = ElementalResist() + GetElementalResistBonus(element);
    // A resistance of 20 with a bonus of 30 gives 50 / 150, a third. The rate nears 1 but does not
    // reach it. The sum has to stay above -100, where the divisor becomes zero.
    return resistance / (resistance + kHalvingResistance);
}

Engine::Vector3 BaseCharacter::CurrentWeaponForward() const {
    return Model()->Forward();
}

void BaseCharacter::OnExecuteAttackLogic_Handler() {
    for (const auto& weapon : weaponLists) weapon->ExecuteAttackLogic();
}

bool BaseCharacter::IsAnyWeaponAttacking() const {
    return std::ranges::any_of(weaponLists, [](const auto& weapon) { return weapon->IsAttacking(); });
}

void BaseCharacter::EndAttacks() {
    for (const auto& weapon : weaponLists) {
        // Weapons that are not attacking are left alone.
        if (weapon->IsAttacking()) weapon->EndAttack();
    }
}

void BaseCharacter::UpdateHPBar() {
    // The bar takes a fraction, 0.25 for 25 of 100 points; a maximum of 0 shows an empty bar
    // instead of dividing by zero.
    if (characterCanvas) characterCanvas->UpdateHPBar(MaxHP() > 0 ? HP() / MaxHP() : 0);
}

void BaseCharacter::UpdateDebugText() {
    ShowDebugText({});
}

void BaseCharacter::ShowDebugText(std::string_view heading) {
    // Returns before formatting, so hidden text costs no string work.
    if (!characterCanvas || !characterCanvas->IsDebugTextVisible()) return;
    characterCanvas->UpdateDebugText(fmt::format("{}HP: {}", heading, StringUtil::FormatNumberWithComma(HP())));
}

}  // namespace Orbisvale
