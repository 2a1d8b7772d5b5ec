/*
 * Turns a node from its present rotation to a goal over a set time: Start fixes both ends, and
 * Update moves the node along until no time is left.
 */
#include "battle/characters/EasedTurn.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Orbisvale {

void EasedTurn::Start(Ref<Node> turning, Quaternion goal, float duration) {
    node = std::move(turning);
    from = node->Rotation();
    to = goal;
    seconds = secondsLeft = duration;
}

void EasedTurn::Update() {
    if (secondsLeft <= 0) return;
    secondsLeft -= Time::Delta();
    // Half the time covers 1 - 0.5 * 0.5 = 0.75 of the turn. The last frame usually oversteps the
    // time, and the clamp makes it land exactly on the goal.
    node->SetRotation(Slerp(from, to, ApplyEase(EEase::OutQuad, Clamp01(1 - secondsLeft / seconds))));
}

}  // namespace Orbisvale
