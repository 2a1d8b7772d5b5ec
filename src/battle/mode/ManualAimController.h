/// Hands the player's aim to the hero's weapon on every frame: a point on the screen from the mouse or a dragged skill
/// icon, or a direction from the stick.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {
class InputAction;
class InputActions;
}  // namespace Engine
namespace Orbisvale::Weapon {
class HoverWeaponControl;
}

class ManualAimController : public Engine::Component {
public:
    static void Describe(Engine::Fields<ManualAimController>& fields);

    /// The actions are looked up in the current map.
    void Initialize(const Engine::Ref<Engine::InputActions>& playerInput,
                    Engine::Ref<Orbisvale::Weapon::HoverWeaponControl> inputWeaponControl);

    void OnUpdate() override { HandleInput(); }
    void OnDestroyed() override;

    /// Never set: it is the weapon that knows whether it is aimed by hand.
    bool IsAiming = false;

private:
    void HandleInput();

    /// A scene may state these two, but it is the weapon that turns and finds the ground.
    float rotationSpeed = 15;
    Engine::LayerMask groundMask;

    std::shared_ptr<Engine::InputAction> aimActivate;
    std::shared_ptr<Engine::InputAction> aimDirection;
    Engine::Ref<Orbisvale::Weapon::HoverWeaponControl> weaponControl;
};
