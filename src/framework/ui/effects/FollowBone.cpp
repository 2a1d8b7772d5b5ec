/*
 * Copies the bone's position and rotation in the late update; the offset is added unrotated, so it
 * does not swing round as the bone turns.
 */
#include "framework/ui/effects/FollowBone.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(FollowBone);

using namespace Engine;

void FollowBone::Describe(Fields<FollowBone>& fields) {
    fields.Add("bone", &FollowBone::bone).Add("offset", &FollowBone::offset);
}

void FollowBone::OnLateUpdate() {
    if (!bone) return;
    GetNode()->SetPosition(bone->Position() + offset);
    GetNode()->SetRotation(bone->Rotation());
}
