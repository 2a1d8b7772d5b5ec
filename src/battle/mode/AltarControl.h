/// An altar, which the hero lights by touching it with a key. Enough lit ones open the boss's arena.
#pragma once

#include <memory>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class ParticleEffect;
class Renderer;
}  // namespace Engine

namespace Orbisvale::Map {

class AltarControl : public Engine::Component, public Engine::ContactListener {
public:
    static void Describe(Engine::Fields<AltarControl>& fields);

    bool IsActivated() const { return isActivated; }
    void ActivateAltar() { SetLit(true); }

    void OnStart() override;
    void OnContactEnter(Engine::Collider& other) override;

private:
    void SetLit(bool isLit);

    /// The node's own, unless set.
    Engine::Ref<Engine::Renderer> targetRenderer;
    Engine::Ref<Engine::ParticleEffect> activateVFX;
    std::shared_ptr<Engine::Material> inactivateMaterial;
    std::shared_ptr<Engine::Material> activateMaterial;
    Engine::Ref<Engine::Collider> collider;
    bool isActivated = false;
};

}  // namespace Orbisvale::Map
