/*
 * Builds its lists from the contacts that the engine reports while the box is shown, and hands out
 * copies of them after a fixed step.
 */
#include "skills/hits/MeshHitBox.h"

#include <algorithm>

#include "battle/characters/BaseCharacter.h"
#include "engine/scene/Registration.h"

using namespace Engine;

namespace Orbisvale::Common {

ENGINE_COMPONENT(MeshHitBox);

void MeshHitBox::Describe(Fields<MeshHitBox>& fields) {
    fields.Add("defaultRange", &MeshHitBox::defaultRange);
}

void MeshHitBox::Initialize(Ref<BaseCharacter> owner, float skillRange, int mostHits) {
    // A range of 8 over a default of 5 gives a scale of 1.6; the test also keeps 0 out of the
    // division.
    if (defaultRange != 0) GetNode()->SetLocalScale(Vector3(skillRange / defaultRange));
    BaseHitBox::Initialize(std::move(owner), skillRange, mostHits);
}

void MeshHitBox::Show() {
    // A box that is still shown hears nothing new of those who are inside it, so it must not forget them.
    if (GetNode()->IsSwitchedOn()) return;
    BaseHitBox::Show();
    // Entries from the last showing may have left while the box was hidden. Nothing new is lost,
    // as contacts arrive only with the next fixed step.
    hitCharacters.clear();
    hitObject.clear();
}

Task<BaseHitBox::Characters> MeshHitBox::GetHitCharacters() {
    co_await Wait::FixedStep();
    co_return hitCharacters;
}

Task<std::vector<Ref<Node>>> MeshHitBox::GetHitObjects() {
    co_await Wait::FixedStep();
    co_return hitObject;
}

void MeshHitBox::OnContactEnter(Collider& other) {
    const Ref<Node>& node = other.GetNode();
    if (std::find(hitObject.begin(), hitObject.end(), node) == hitObject.end()) hitObject.push_back(node);
    Collect(*node, hitCharacters);
}

void MeshHitBox::OnContactExit(Collider& other) {
    std::erase(hitObject, other.GetNode());
    // Without a character this looks for null, which `Collect` never lists, so nothing is erased.
    std::erase(hitCharacters, other.GetComponent<BaseCharacter>());
}

}  // namespace Orbisvale::Common
