/// The boss's arena. Its marker glows brighter with each lit altar; with the last one its entrance opens, and the hero
/// who walks in is walled in with the boss. That happens once in a battle.
#pragma once

#include <memory>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Orbisvale::Map {

class BossArenaControl : public Engine::Component, public Engine::ContactListener {
public:
    static void Describe(Engine::Fields<BossArenaControl>& fields);

    /// `activateLevel` is the number of lit altars.
    void UpdateEmission(int activateLevel);
    void ActivateBossArena(int activateLevel);
    void DeactivateBossArena() { Close(/*isFighting=*/false); }
    bool IsOpen() const { return boxCollider->IsEnabled(); }

    void OnStart() override;
    void OnContactEnter(Engine::Collider& other) override;

private:
    void Close(bool isFighting);

    /// The entrance: a trigger that the template leaves disabled.
    Engine::Ref<Engine::Collider> boxCollider;
    /// The walls.
    Engine::Ref<Engine::Node> objBossArena;
    /// The marker, whose whole node gets hidden.
    Engine::Ref<Engine::Renderer> targetRenderer;
    Engine::Ref<Engine::Node> bossSpawnTransform;
    int altarToActivate = 3;
    std::shared_ptr<Engine::Material> mat;
};

}  // namespace Orbisvale::Map
