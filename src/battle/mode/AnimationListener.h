/// Relays a clip's events to whatever the template binds to them.
#pragma once

#include "engine/scene/Component.h"

namespace Orbisvale {

class AnimationListener : public Engine::Component {
public:
    static void Describe(Engine::Fields<AnimationListener>& fields);

    void OnAnimation_1() { AnimationEvent1.Raise(); }
    void OnAnimation_2() { AnimationEvent2.Raise(); }
    void OnAnimation_3() { AnimationEvent3.Raise(); }
    void OnAnimation_End() { AnimationEventEnd.Raise(); }

    Engine::Event<> AnimationEvent1;
    Engine::Event<> AnimationEvent2;
    Engine::Event<> AnimationEvent3;
    Engine::Event<> AnimationEventEnd;
};

}  // namespace Orbisvale
