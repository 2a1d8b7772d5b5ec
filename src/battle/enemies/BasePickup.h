/// Anything that lies on the field to be collected. One template serves all: it shows a crystal for experience, and
/// otherwise the item's icon.
#pragma once

#include <string>

#include "content/GameEnums.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Collider;
class WorldSprite;
}  // namespace Engine

namespace Orbisvale {

class PlayerControl;

class BasePickup : public Engine::Component {
public:
    static constexpr const char* kTemplate = "Pickup/Default";
    /// Stands where an item's id would, and names the pool.
    static constexpr const char* kExperienceID = "-1";

    static void Describe(Engine::Fields<BasePickup>& fields);

    /// It can be collected at once; the task ends when its icon shows. An unknown item becomes experience.
    Engine::Task<> Initialize(std::string inputID, float inputValueMin, float inputValueMax);
    /// Takes effect at once, and then flies to the hero and back to its pool.
    void OnPickedUp(Engine::Ref<PlayerControl> player);

    EPickupType PickupType() const { return pickupType; }
    bool CanBeCollected() const;

    void OnLateUpdate() override;

private:
    void FlyTo(const Engine::Ref<PlayerControl>& player);
    void Vanish();

    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::WorldSprite> spriteRenderer;
    Engine::Ref<Engine::Node> objXPBox;
    float defaultScale = 2;
    Engine::Ref<Engine::Node> vfxPickup;

    EPickupType pickupType = EPickupType::None;
    std::string itemID;
    float valueMin = 0;
    float valueMax = 0;
    Engine::Ref<Engine::Camera> main;
};

}  // namespace Orbisvale
