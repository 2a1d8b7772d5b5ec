/// For a node that moves on the fixed step. There are 50 of those a second and usually 60 frames, so it would stand
/// still in every sixth picture, and so would a camera that it carries. With this it is drawn part of the way through
/// its latest step instead. Only the picture changes.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class StepSmoothing : public Component {
public:
    /// While one of these exists, every smoothed node stands where it is to be drawn.
    class Scope {
    public:
        Scope();
        Scope(const Scope&) = delete;
        ~Scope();
    };

    /// For a node that is placed beside a smoothed one in every frame: it is drawn with the same shift.
    void KeepPaceWith(Ref<StepSmoothing> other) { leader = std::move(other); }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class SmoothedNodes;

    Ref<StepSmoothing> leader;
    /// All three are local.
    Vector3 beforeStep{0};
    Vector3 stepTravel{0};
    Vector3 truePosition{0};
};

}  // namespace Engine
