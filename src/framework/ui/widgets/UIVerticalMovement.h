/// Bobs its rectangle up and down about where it was placed.
#pragma once

#include "engine/scene/Component.h"

class UIVerticalMovement : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIVerticalMovement>& fields);

    void OnStart() override;

private:
    float amplitude = 50;
    /// Seconds from the bottom to the top.
    float duration = 1;
};
