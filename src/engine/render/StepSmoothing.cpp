/*
 * Draws nodes that move on the fixed step at places between their last two step positions. Two
 * steps of the run measure each node's travel, from the Input phase to the Physics phase; a Scope
 * then shifts the nodes back by a share of it, and its destructor restores them. Both work through
 * the list in SmoothedNodes, which holds the enabled components.
 */
#include "engine/render/StepSmoothing.h"

#include <vector>

#include "engine/core/RunState.h"
#include "engine/core/Shared.h"
#include "engine/scene/Application.h"
#include "engine/scene/Registration.h"

namespace Engine {
namespace {

/// A longer step is a jump to another place, and is shown as one.
constexpr float kLongestStep = 1;

}  // namespace

class SmoothedNodes {
public:
    SmoothedNodes() {
        // What moves between steps, as in a tween, is smooth already.
        Application::Current().AddStep(EPhase::Input, [this] {
            for (StepSmoothing* entry : entries) entry->beforeStep = entry->GetNode()->LocalPosition();
        });
        Application::Current().AddStep(EPhase::Physics, [this] {
            for (StepSmoothing* entry : entries) Measure(*entry);
        });
    }

    std::vector<StepSmoothing*> entries;

private:
    static void Measure(StepSmoothing& entry) {
        const Vector3 position = entry.GetNode()->LocalPosition();
        const Vector3 travel = position - std::exchange(entry.beforeStep, position);
        entry.stepTravel = SqrLength(travel) < kLongestStep * kLongestStep ? travel : kZero;
    }
};

ENGINE_COMPONENT(StepSmoothing);

void StepSmoothing::OnEnabled() {
    beforeStep = GetNode()->LocalPosition();
    // Clears travel left from before it was disabled, which would shift the node in the first
    // picture.
    stepTravel = kZero;
    Shared<SmoothedNodes>().entries.push_back(this);
}

void StepSmoothing::OnDisabled() {
    std::erase(Shared<SmoothedNodes>().entries, this);
}

StepSmoothing::Scope::Scope() {
    // With a backlog of 0.005 s and steps of 0.02 s this is 0.75, so a node that travelled 0.2 is
    // drawn 0.15 behind its true position.
    const float stepAhead = 1 - Clamp01(static_cast<float>(RunState::Get().clock.backlog) / Time::kFixedDelta);
    for (StepSmoothing* entry : Shared<SmoothedNodes>().entries) {
        if (entry->leader) entry->stepTravel = entry->leader->stepTravel;
        entry->truePosition = entry->GetNode()->LocalPosition();
        if (entry->stepTravel == kZero) continue;
        entry->GetNode()->SetLocalPosition(entry->truePosition - entry->stepTravel * stepAhead);
    }
}

StepSmoothing::Scope::~Scope() {
    for (StepSmoothing* entry : Shared<SmoothedNodes>().entries) {
        // Tests what the constructor tested, so stepTravel must not change while a Scope lives.
        if (entry->stepTravel != kZero) entry->GetNode()->SetLocalPosition(entry->truePosition);
    }
}

}  // namespace Engine
