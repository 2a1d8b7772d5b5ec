/*
 * Adds to the node's local rotation on each update, in proportion to the time passed.
 */
#include "framework/ui/widgets/RotateByTime.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(RotateByTime);

using namespace Engine;

void RotateByTime::Describe(Fields<RotateByTime>& fields) {
    fields.Add("axis", &RotateByTime::axis).Add("rotateTime", &RotateByTime::rotateTime);
}

void RotateByTime::OnUpdate() {
    // Zero stands for no rotation and would otherwise be a divisor.
    if (rotateTime == 0) return;
    // At 0.5 seconds a turn, a frame of 0.02 seconds adds 14.4 degrees.
    GetNode()->SetLocalRotation(GetNode()->LocalRotation() * AngleAxis(360 / rotateTime * Time::Delta(), axis));
}
