/// A node's turn to a world rotation, which slows as it arrives. It is not a tween, since the hero and its weapon begin
/// one every few steps of a walk, and those steps allocate nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Node;
}

namespace Orbisvale {

class EasedTurn {
public:
    /// From the way that the node faces now, in place of a turn that is under way.
    void Start(Engine::Ref<Engine::Node> turning, Engine::Quaternion goal, float duration);
    void Stop() { secondsLeft = 0; }
    /// Once a frame.
    void Update();

private:
    Engine::Ref<Engine::Node> node;
    Engine::Quaternion from;
    Engine::Quaternion to;
    float seconds = 0;
    float secondsLeft = 0;
};

}  // namespace Orbisvale
