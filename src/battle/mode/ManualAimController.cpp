/*
 * Polls two input actions and the battle screen on each update, and sends the weapon either an aim
 * or a release. Touch aiming wins over the action's value. The second argument of `OnManualAim`
 * tells the weapon which form it gets: true for a point on the screen, false for a direction.
 */
#include "battle/mode/ManualAimController.h"

#include "battle/controller/BattleController.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/weapons/HoverWeaponControl.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Registration.h"

namespace {

constexpr float kRestingStickLength = 0.1f;

// The mouse aims unless the right stick is pushed: a stick at length 0.05 counts as resting, one
// at 0.5 takes over. Without a pad the stick is not read.
bool IsAimingByMouse() {
    const auto& input = Engine::Shared<Engine::Input>();
    const bool isStickPushed =
        input.HasPad() && glm::length(input.Stick(Engine::EStick::RightStick)) > kRestingStickLength;
    return input.hasMouse && !isStickPushed;
}

}  // namespace

ENGINE_COMPONENT(ManualAimController);

void ManualAimController::Describe(Engine::Fields<ManualAimController>& fields) {
    fields.Add("rotationSpeed", &ManualAimController::rotationSpeed)
        .Add("groundMask", &ManualAimController::groundMask);
}

void ManualAimController::Initialize(const Engine::Ref<Engine::InputActions>& playerInput,
                                     Engine::Ref<Orbisvale::Weapon::HoverWeaponControl> inputWeaponControl) {
    weaponControl = std::move(inputWeaponControl);
    aimActivate = playerInput->Find("AimActivate");
    aimDirection = playerInput->Find("AimDirection");
}

void ManualAimController::HandleInput() {
    if (!aimActivate || !aimDirection || !weaponControl) return;
    const auto& screen = Orbisvale::BattleController::Instance()->GameViewModel();
    // The release is sent on every update without aim, not just once when the button comes up.
    if (!aimActivate->IsPressed() && !screen->IsMobileAiming) return weaponControl->ReleaseManualAim();

    const Engine::Vector2 aim = screen->IsMobileAiming ? screen->MobileAimingPoint : aimDirection->Value();
    if (screen->IsMobileAiming || IsAimingByMouse()) return weaponControl->OnManualAim({aim.x, aim.y, 0}, true);
    Engine::Log::Info("aim direction: ({:.2f}, {:.2f})", aim.x, aim.y);
    // The stick is laid flat on the ground: its y becomes z, so {0, 1} turns into {0, 0, 1}.
    weaponControl->OnManualAim({aim.x, 0, aim.y}, false);
}

void ManualAimController::OnDestroyed() {
    aimActivate = nullptr;
    aimDirection = nullptr;
    // The field is emptied before the removal, so nothing that runs during it finds the control
    // still held here, and a second call does nothing.
    if (const auto control = std::exchange(weaponControl, nullptr)) control->RemoveFromNode();
}
