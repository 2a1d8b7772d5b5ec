// Loading the weapon, its attacks, and its sleep.
#include "battle/weapons/HoverWeaponControl.h"

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/weapons/HoverWeapon.h"
#include "content/session/GameDataService.h"
#include "engine/input/InputAction.h"
#include "engine/scene/Registration.h"
#include "framework/services/AddressableService.h"
#include "skills/skills/BaseSkill.h"

using namespace Engine;

namespace Orbisvale::Weapon {
namespace {

// A range of 5 gives the marker a scale of 5 * 0.22 = 1.1 on all axes.
constexpr float kMarkerScalePerUnit = 0.22f;

void FitMarker(Node& marker, float range) {
    marker.SetLocalScale(Vector3(range * kMarkerScalePerUnit));
}

}  // namespace

ENGINE_COMPONENT(HoverWeaponControl);

void HoverWeaponControl::Describe(Fields<HoverWeaponControl>& fields) {
    using Self = HoverWeaponControl;
    fields.Add("weaponHolder", &Self::weaponHolder);
    fields.Add("objNormalAttackRangeVisualise", &Self::objNormalAttackRangeVisualise);
    fields.Add("objWeaponSkillAttackRangeVisualise", &Self::objWeaponSkillAttackRangeVisualise);
    fields.Add("timeCheckTarget", &Self::timeCheckTarget).Add("timeToFallAsleep", &Self::timeToFallAsleep);
    fields.Add("timeToAwake", &Self::timeToAwake).Add("traillingTime", &Self::traillingTime);
}

void HoverWeaponControl::Initialize(BaseCharacter* inputOwner) {
    owner = inputOwner;
    // The place at the hero's side as it was set up. WeaponTrailing flies back to it, and
    // WeaponActive jumps to it.
    weaponHolderLocalPosition = weaponHolder->LocalPosition();
    // The aim node is a sibling of the control, not a child. As a child it would be turned along
    // whenever the control eases toward it, and the aim would drift.
    dummyControl = Node::Create("DummyHoverWeaponControl", GetNode()->Parent());
    dummyControl->SetLocalPosition(GetNode()->LocalPosition());
    dummyControl->SetLocalRotation(GetNode()->LocalRotation());
    hasInitialized = true;
}

Task<> HoverWeaponControl::SetupWeapon() {
    const std::string code = BattleController::GameData().SelectedWeaponCode;
    const int id = BattleController::GameData().SelectedWeaponId;
    const Ref<Node> weaponTemplate = co_await Tovrin::AddressableService::Load<Node>("Weapon/" + code);
    // On this path currentWeapon stays null, and UpdateAttack returns early for that reason.
    if (!weaponTemplate) {
        Log::Error("The template of weapon {} was not found", id);
        co_return;
    }

    const Ref<Node> weapon = weaponTemplate->Instantiate(&*weaponHolder);
    weapon->name = code;
    currentWeapon = weapon->GetComponent<HoverWeapon>();
    currentWeapon->Initialize(owner);
    currentWeapon->LoadWeaponData(std::to_string(id));
    // The marker is sized once here, after the weapon's data has been loaded.
    FitMarker(*objNormalAttackRangeVisualise, currentWeapon->DistanceToAttack());
    UpdateOnDebugConfig();

    // The idle time counts from the moment the weapon is ready, not from the start of loading.
    lastTimeNoAction = Time::Now();
    const Ref self(this);
    currentWeapon->OnAttackBegin_Action = [self](bool stops) { self->OnWeaponAttack_Handler(stops); };
    currentWeapon->OnAttackEnd_Action = [self](bool stops) { self->OnAttackAnimationFinished_Handler(stops); };
}

void HoverWeaponControl::UpdateOnDebugConfig() {
    const auto hero = owner.As<PlayerControl>();
    // The marker needs the switch, a hero as owner and a weapon skill. The range is read only when
    // all three are there, since it comes from the skill itself.
    const bool shown = BattleController::GameData().IsShowingWeaponSkillRange && hero && hero->WeaponSkill();
    objWeaponSkillAttackRangeVisualise->SetActive(shown);
    if (shown) FitMarker(*objWeaponSkillAttackRangeVisualise, hero->WeaponSkill()->Range());
}

void HoverWeaponControl::OnDestroyed() {
    // A sleeping weapon is no child of the hero, and would be left behind.
    if (weaponHolder) weaponHolder->Destroy();
    ChangeHoverWeaponState(EHoverWeaponState::Sleep);
    weaponHolder = objNormalAttackRangeVisualise = objWeaponSkillAttackRangeVisualise = dummyControl = nullptr;
    owner = nullptr;
    currentWeapon = nullptr;
    // OnFixedUpdate checks this first, so it no longer reaches the nodes cleared above.
    hasInitialized = false;
    lastCheckTarget = 0;
}

bool HoverWeaponControl::CanOwnerAct() const {
    // The flag `canUpdate` is also off during an attack that stops the hero, which blocks further
    // attacks and manual aiming until that attack ends.
    return owner && owner->HP() >= 0 && owner->canUpdate;
}

bool HoverWeaponControl::IsWithHero() const {
    // In these two states the holder is a child of the control and turns with it. In Sleep and
    // Awake it is detached and keeps its own rotation.
    return currentState == EHoverWeaponState::Active || currentState == EHoverWeaponState::Trailing;
}

void HoverWeaponControl::UpdateAttack() {
    if (!currentWeapon || !CanOwnerAct()) return;
    // Aiming by hand allows an attack with nobody in sight; otherwise there must be a potential
    // target.
    if (!isManualRotating && !BattleController::Instance()->EnemiesController()->PotentialTarget()) return;
    // A weapon that was left behind does not aim by itself, and its sweep would miss whoever came from another side.
    if (!IsWithHero()) CorrectRotationBeforeAttack();
    currentWeapon->TryToAttack();
}

void HoverWeaponControl::OnWeaponAttack_Handler(bool stopToAttack) {
    // While this is off, UpdateAttack, OnManualAim and UpdateRotation all return early. The end
    // handler must get the same `stopToAttack` value to switch it on again.
    if (stopToAttack) owner->canUpdate = false;
    // An attack out of sleep skips Awake and Trailing. In the other states this call does nothing,
    // so a weapon that is catching up goes on doing so.
    WeaponActive();
    lastTimeNoAction = Time::Now();
}

void HoverWeaponControl::OnAttackAnimationFinished_Handler(bool stopToAttack) {
    if (stopToAttack) owner->canUpdate = true;
}

void HoverWeaponControl::OnPlayerMove(Vector3 moveDirection) {
    currentMoveDirection = moveDirection;
    // Standing still starts the idle time. Moving need not touch it, because OnFixedUpdate lets no
    // weapon fall asleep while the direction is not zero.
    if (moveDirection == kZero) {
        lastTimeNoAction = Time::Now();
    } else {
        WeaponAwake();
    }
}

void HoverWeaponControl::OnAttack(const ActionEvent& input) {
    // This wakes the weapon but starts no attack. A press over the interface does not count, while
    // letting go restarts the idle time wherever the cursor is.
    if (input.IsPerformed() && !BattleController::IsCursorOverUI()) WeaponAwake();
    if (input.phase == EActionPhase::Cancelled) lastTimeNoAction = Time::Now();
}

void HoverWeaponControl::OnFixedUpdate() {
    if (!hasInitialized) return;
    // Both calls below can come on many steps in a row, and the state checks inside them let only
    // the fitting one act. With the default times, a hero who stops at second 10 leaves the weapon
    // asleep at 11. If he walks on at 20, it is Awake until 21, trails until 23 and is then
    // Active.
    if (currentMoveDirection == kZero && Time::Now() - lastTimeNoAction >= timeToFallAsleep) OnWeaponAsleep();
    if (Time::Now() - timeChangeState >= timeToAwake) WeaponTrailing();
}

void HoverWeaponControl::ChangeHoverWeaponState(EHoverWeaponState state) {
    // Setting the same state again must not renew the time, or the wait that OnFixedUpdate
    // measures from it would start over.
    if (state == currentState) return;
    currentState = state;
    timeChangeState = Time::Now();
}

void HoverWeaponControl::OnWeaponAsleep() {
    // A weapon that is still catching up has to arrive and become Active before it can fall asleep
    // again.
    if (currentState != EHoverWeaponState::Active) return;
    ChangeHoverWeaponState(EHoverWeaponState::Sleep);
    weaponHolder->SetParent(nullptr);
}

void HoverWeaponControl::WeaponAwake() {
    // OnPlayerMove calls this for any movement. Without the check, a weapon already beside the
    // hero or on its way would be thrown back to Awake.
    if (currentState == EHoverWeaponState::Sleep) ChangeHoverWeaponState(EHoverWeaponState::Awake);
}

void HoverWeaponControl::WeaponTrailing() {
    if (currentState != EHoverWeaponState::Awake) return;
    ChangeHoverWeaponState(EHoverWeaponState::Trailing);
    // This must come before the two tweens: it stops whatever runs on the holder, and their goals
    // are local to the control, which has to be the parent by then.
    AttachHolder();
    Tween::LocalRotate(weaponHolder, {}, traillingTime);
    // The turn and the flight take equally long, so the end of the flight alone marks the weapon
    // as Active.
    Tween::LocalMove(weaponHolder, weaponHolderLocalPosition, traillingTime).OnComplete([self = Ref(this)] {
        if (self) self->ChangeHoverWeaponState(EHoverWeaponState::Active);
    });
}

void HoverWeaponControl::WeaponActive() {
    if (currentState != EHoverWeaponState::Sleep) return;
    ChangeHoverWeaponState(EHoverWeaponState::Active);
    AttachHolder();
    // The position is local, so it is right only after AttachHolder has made the control the
    // parent.
    weaponHolder->SetLocalPosition(weaponHolderLocalPosition);
    // The control may have turned meanwhile, and a muzzle left askew would miss with every shot.
    weaponHolder->SetLocalRotation({});
}

void HoverWeaponControl::AttachHolder() {
    weaponHolder->SetParent(GetNode());
    // A tween left running would go on moving the holder against the place it is given next.
    Tween::KillAll(weaponHolder);
}

}  // namespace Orbisvale::Weapon
