/// A mark on the ground beside the hero that points the way, since the camera shows too little of a stage to find it:
/// to the nearest unlit altar while the hero holds a key, and to the arena while that is open.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Orbisvale::Map {

class Wayfinder : public Engine::Component {
public:
    static void Describe(Engine::Fields<Wayfinder>& fields);

    /// Nothing while there is nowhere to go.
    static std::optional<Engine::Vector3> Destination();

    void OnLateUpdate() override;

private:
    /// Rides on the hero, and is turned so that +Z is toward the destination.
    Engine::Ref<Engine::Node> pointer;
    /// Nearer than this, the destination shows itself.
    float arrivalDistance = 6;
};

}  // namespace Orbisvale::Map
