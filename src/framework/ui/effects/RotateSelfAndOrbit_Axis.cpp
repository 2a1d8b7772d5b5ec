/*
 * Each frame turns the node's rotation and its direction from the target by the same orbit step,
 * then puts it back at orbitRadius from the target. A target that moves is therefore followed, and
 * nothing happens without one.
 */
#include "framework/ui/effects/RotateSelfAndOrbit_Axis.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(RotateSelfAndOrbit_Axis);

using namespace Engine;

namespace {

Quaternion TurnOfThisFrame(float degreesPerSecond, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    // A zero axis has no direction to turn about, so it gives no turn.
    return unit == kZero ? Quaternion() : AngleAxis(degreesPerSecond * Time::Delta(), unit);
}

}  // namespace

void RotateSelfAndOrbit_Axis::Describe(Fields<RotateSelfAndOrbit_Axis>& fields) {
    fields.Add("target", &RotateSelfAndOrbit_Axis::target)
        .Add("selfRotateSpeed", &RotateSelfAndOrbit_Axis::selfRotateSpeed)
        .Add("orbitSpeed", &RotateSelfAndOrbit_Axis::orbitSpeed)
        .Add("selfRotateAxis", &RotateSelfAndOrbit_Axis::selfRotateAxis)
        .Add("orbitAxis", &RotateSelfAndOrbit_Axis::orbitAxis)
        .Add("orbitRadius", &RotateSelfAndOrbit_Axis::orbitRadius);
}

void RotateSelfAndOrbit_Axis::OnUpdate() {
    if (!target) return;

    Node& node = *GetNode();
    const Quaternion orbit = TurnOfThisFrame(orbitSpeed, orbitAxis);
    // The orbit on the left turns about the world's axis, the spin on the right about the node's
    // own. Normalizing stops rounding errors from building up over many frames.
    node.SetRotation(glm::normalize(orbit * node.Rotation() * TurnOfThisFrame(selfRotateSpeed, selfRotateAxis)));
    const Vector3 outward = Normalized(orbit * (node.Position() - target->Position()));
    node.SetPosition(target->Position() + outward * orbitRadius);
}
