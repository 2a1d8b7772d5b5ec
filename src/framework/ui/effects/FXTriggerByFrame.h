/// On an animation state: shows an effect node from a given frame until the state is left.
#pragma once

#include <string>

#include "engine/animation/StateBehaviour.h"

class FXTriggerByFrame : public Engine::StateBehaviour {
public:
    static void Describe(Engine::Fields<FXTriggerByFrame>& fields);

    void OnStateEntered(Engine::Animator& animator, const Engine::StateProgress& progress) override;
    void OnStateUpdated(Engine::Animator& animator, const Engine::StateProgress& progress) override;
    void OnStateExited(Engine::Animator& animator, const Engine::StateProgress& progress) override;

private:
    /// Sought below the animator's node.
    std::string fxObjectName = "FX_Name";
    /// At 60 frames a second, whatever the clip's own rate.
    int triggerFrame = 14;
    /// Seconds for which the effect outlasts the state.
    float extraTimeAfterExit = 0;
    bool triggered = false;
    Engine::Ref<Engine::Node> fxObject;
};
