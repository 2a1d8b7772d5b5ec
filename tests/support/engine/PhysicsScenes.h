/// Ground, obstacles and crowds for the tests and benchmarks of physics and navigation.
#pragma once

#include <vector>

#include "engine/navigation/NavigationGrid.h"
#include "engine/physics/CharacterController.h"

namespace PhysicsScenes {

using Engine::Ref;
using Engine::Vector3;

/// Where the centre of a default controller rests on the ground.
inline constexpr float kStandingHeight = 1.02f;

template <class T>
Ref<T> Place(std::string name, Vector3 position) {
    const Ref<Engine::Node> node = Engine::Node::Create(std::move(name));
    node->SetPosition(position);
    return node->AddComponent<T>();
}

Ref<Engine::BoxCollider> Box(Vector3 center, Vector3 size, float yaw = 0);
/// A box made of its corners, which takes the general solver's path.
Ref<Engine::ConvexCollider> HullBox(Vector3 center, Vector3 size, float yaw = 0);
Ref<Engine::SphereCollider> Trigger(Vector3 center, float radius);
/// As large as a stage, with its top at height 0.
Ref<Engine::BoxCollider> Floor();
/// Standing on the ground.
Ref<Engine::CharacterController> Character(float x, float z);

/// A square of characters around the origin.
std::vector<Ref<Engine::CharacterController>> Crowd(int count);
/// One fixed step's walk toward a point, pressed into the ground as the game does it.
void StepToward(Engine::CharacterController& character, Vector3 goal);

/// A floor with rocks, walls and pillars strewn over it, and a grid that is not yet scanned.
Ref<Engine::NavigationGrid> StrewnStage(int obstacles);

}  // namespace PhysicsScenes
