/// Swells and shrinks its node without end, also while the game is paused.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class UIPulseEffect : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIPulseEffect>& fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    float scaleMultiplier = 1.05f;
    /// Seconds from small to large.
    float duration = 0.7f;
    Engine::Tween pulseTween;
};
