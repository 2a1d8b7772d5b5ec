/*
 * Turns the node every frame by its speed times the frame time: 800 degrees a second over 0.01
 * seconds is 8 degrees.
 */
#include "battle/mode/SelfRotate.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(SelfRotate);

void SelfRotate::Describe(Engine::Fields<SelfRotate>& fields) {
    fields.Add("selfRotateSpeed", &SelfRotate::selfRotateSpeed).Add("selfRotateAxis", &SelfRotate::selfRotateAxis);
}

void SelfRotate::OnUpdate() {
    const Engine::Vector3 axis = Engine::Normalized(selfRotateAxis);
    // An axis that normalizes to zero gives nothing to turn about.
    if (axis == Engine::kZero) return;
    const Engine::Quaternion turn = Engine::AngleAxis(selfRotateSpeed * Engine::Time::Delta(), axis);
    // Multiplying on the right applies the turn in the node's own frame, and normalizing keeps
    // rounding errors from piling up.
    GetNode()->SetLocalRotation(glm::normalize(GetNode()->LocalRotation() * turn));
}
