/*
 * Asks physics for a sphere around the node each time the characters are wanted, and keeps no list
 * between calls.
 */
#include "skills/hits/CircleMeshHitBox.h"

#include "battle/mode/CircleMesh.h"
#include "engine/scene/Registration.h"

using namespace Engine;

namespace Orbisvale::Common {

ENGINE_COMPONENT(CircleMeshHitBox);

void CircleMeshHitBox::Describe(Fields<CircleMeshHitBox>& fields) {
    fields.Add("circleMesh", &CircleMeshHitBox::circleMesh);
}

void CircleMeshHitBox::Initialize(Ref<BaseCharacter> owner, float skillRange, int mostHits) {
    // Comes first, as it sets the `range` used below.
    BaseHitBox::Initialize(std::move(owner), skillRange, mostHits);
    if (!circleMesh) return;
    circleMesh->SetRadius(range);
    // The disc may have been built already, for another range.
    circleMesh->GenerateMesh();
}

Task<BaseHitBox::Characters> CircleMeshHitBox::GetHitCharacters() {
    Characters characters;
    physicManager.OverlapSphere(GetNode()->Position(), range);
    for (const auto& collider : physicManager.ColliderResults()) {
        Collect(*collider->GetNode(), characters);
        // Counts characters, not colliders: two colliders of one character take one place. Since
        // results come nearest first, a limit of 3 keeps the three nearest.
        if (std::ssize(characters) >= hitCountMax) break;
    }
    return Task<Characters>::Done(std::move(characters));
}

}  // namespace Orbisvale::Common
