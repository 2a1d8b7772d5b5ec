/// From colliders to the characters that carry them.
#pragma once

#include "battle/characters/BaseCharacter.h"
#include "skills/hits/PhysicManager.h"
#include "skills/hits/Tags.h"

namespace Orbisvale::Common {

/// What stops a charge, a drag or a shot.
inline bool IsObstacle(const Engine::Ref<Engine::Collider>& collider) {
    const std::string& tag = collider->GetNode()->tag;
    return tag == Tags::kWall || tag == Tags::kTerrain;
}

/// False for no node, for one without a character, and for `except`.
inline Engine::Ref<BaseCharacter> CharacterOn(const Engine::Node* node, const BaseCharacter* except = nullptr) {
    const auto character = node ? node->GetComponent<BaseCharacter>() : nullptr;
    return character.Get() == except ? nullptr : character;
}

/// Calls `action` for each collider in the sphere that has a character other than `except`, living or dead. The action
/// must make no query of its own with `physics`.
template <class Action>
void ForEachCharacterIn(PhysicManager& physics, Engine::Vector3 center, float radius, const BaseCharacter* except,
                        Action action) {
    physics.OverlapSphere(center, radius);
    for (const auto& collider : physics.ColliderResults()) {
        if (const auto character = CharacterOn(collider->GetNode(), except)) action(*character);
    }
}

}  // namespace Orbisvale::Common
