/// Hands the player's aim to the hero's weapon on every frame: a point on the screen from the mouse or a dragged skill
/// icon, or a direction from the stick.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class InputAction;
class InputActions;
}  // namespace Engine
namespace Orbisvale::Weapon {
class HoverWeaponControl;
}

class ManualAimController : public Engine::Component {
public:
    /// The actions are looked up in the current map.
    void Initialize(const Engine::Ref<Engine::InputActions>& playerInput,
                    Engine::Ref<Orbisvale::Weapon::HoverWeaponControl> inputWeaponControl);

    void OnUpdate() override { HandleInput(); }
    void OnDestroyed() override;

private:
    void HandleInput();

    std::shared_ptr<Engine::InputAction> aimActivate;
    std::shared_ptr<Engine::InputAction> aimDirection;
    Engine::Ref<Orbisvale::Weapon::HoverWeaponControl> weaponControl;
};
