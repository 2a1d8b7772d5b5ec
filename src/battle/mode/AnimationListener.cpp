/*
 * Registers four events and four handlers by name, so that data can refer to both; each handler
 * raises the event that belongs to it.
 */
#include "battle/mode/AnimationListener.h"

#include "engine/scene/Registration.h"

namespace Orbisvale {

ENGINE_COMPONENT(AnimationListener);

void AnimationListener::Describe(Engine::Fields<AnimationListener>& fields) {
    fields.Add("AnimationEvent1", &AnimationListener::AnimationEvent1);
    fields.Add("AnimationEvent2", &AnimationListener::AnimationEvent2);
    fields.Add("AnimationEvent3", &AnimationListener::AnimationEvent3);
    fields.Add("AnimationEventEnd", &AnimationListener::AnimationEventEnd);
    // Data matches the string, not the C++ name, so a changed string cuts off whatever still uses
    // the old one.
    fields.Handler("OnAnimation_1", &AnimationListener::OnAnimation_1);
    fields.Handler("OnAnimation_2", &AnimationListener::OnAnimation_2);
    fields.Handler("OnAnimation_3", &AnimationListener::OnAnimation_3);
    fields.Handler("OnAnimation_End", &AnimationListener::OnAnimation_End);
}

}  // namespace Orbisvale
