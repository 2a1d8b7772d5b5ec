/// Keeps its node on a bone, once the frame's animation has moved that.
#pragma once

#include "engine/scene/Component.h"

class FollowBone : public Engine::Component {
public:
    static void Describe(Engine::Fields<FollowBone>& fields);

    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::Node> bone;
    /// In world space.
    Engine::Vector3 offset;
};
