/*
 * Holds what the hit boxes share: the owner, range and limit, the switching of the node, and
 * `Collect`, through which derived boxes filter what they find.
 */
#include "skills/hits/BaseHitBox.h"

#include <algorithm>

#include "battle/characters/BaseCharacter.h"
#include "engine/scene/Registration.h"

using namespace Engine;

namespace Orbisvale::Common {

ENGINE_COMPONENT(BaseHitBox);

void BaseHitBox::Initialize(Ref<BaseCharacter> owner, float skillRange, int mostHits) {
    ownerChar = std::move(owner);
    range = skillRange;
    hitCountMax = mostHits;
}

void BaseHitBox::Show() {
    GetNode()->SetActive(true);
}

void BaseHitBox::Hide() {
    GetNode()->SetActive(false);
}

// The base covers no area and so reports nobody; derived boxes override this.
Task<BaseHitBox::Characters> BaseHitBox::GetHitCharacters() {
    return Task<Characters>::Done(Characters());
}

void BaseHitBox::Collect(const Node& node, Characters& characters) const {
    const auto character = node.GetComponent<BaseCharacter>();
    if (!character || character == ownerChar) return;
    // A character may be met once for each of its colliders.
    if (std::find(characters.begin(), characters.end(), character) == characters.end()) characters.push_back(character);
}

}  // namespace Orbisvale::Common
