/// Fades, disables or lets the pointer through a whole branch of the interface.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class UIGroup final : public Component {
public:
    static void Describe(Fields<UIGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    bool interactable = true;
    /// A faded branch still blocks the pointer, unless this is off.
    bool blocksPointer = true;

private:
    float alpha = 1;
};

}  // namespace Engine
