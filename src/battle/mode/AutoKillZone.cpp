/*
 * Sorts whatever touches the zone by its node: a character gets `Suicide`, any other node is
 * deactivated.
 */
#include "battle/mode/AutoKillZone.h"

#include "battle/characters/BaseCharacter.h"
#include "engine/scene/Registration.h"

namespace Orbisvale {

ENGINE_COMPONENT(AutoKillZone);

void AutoKillZone::OnContactEnter(Engine::Collider& other) {
    const auto node = other.GetNode();
    if (!node) return;
    if (const auto character = node->GetComponent<BaseCharacter>()) {
        // A character's node is not deactivated here.
        character->Suicide();
    } else {
        node->SetActive(false);
    }
}

}  // namespace Orbisvale
