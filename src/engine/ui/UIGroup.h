/// Fades, disables or lets the pointer through a whole branch of the interface, and may hold back the keys while the
/// branch is opening.
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"

namespace Engine {

class UIGroup final : public Component {
public:
    static void Describe(Fields<UIGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Within `openingSeconds` of the branch appearing.
    bool IsOpening() const;
    /// Whether a group that holds the node is opening.
    static bool IsOpening(const Node& node);
    /// Whether the key, one of the interface's keys that press the focused control, presses this node's.
    static bool Presses(const Node& node, EKey key);

    void OnEnabled() override;

    bool interactable = true;
    /// A faded branch still blocks the pointer, unless this is off.
    bool blocksPointer = true;
    /// Real seconds from when the branch appears in which keys and buttons press nothing in it: a press so soon began
    /// before the player could see what is there, and was meant for what lay beneath. Taps are not held back.
    float openingSeconds = 0;
    /// Of the interface's keys that press the focused control, those that do in the branch; all of them when empty.
    /// A view over a game that binds Space keeps to Enter and the pad's south, so that Space stays the game's.
    std::vector<EKey> submitKeys;

private:
    float alpha = 1;
    double appearedAt = 0;
};

}  // namespace Engine
