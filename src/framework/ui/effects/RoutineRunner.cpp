/*
 * Hands out one shared runner, made on the first call and again if the reference is found empty,
 * on a node that outlives scene loads.
 */
#include "framework/ui/effects/RoutineRunner.h"

#include "engine/core/Shared.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(RoutineRunner);

using namespace Engine;

RoutineRunner& RoutineRunner::Instance() {
    auto& runner = Shared<Ref<RoutineRunner>>();
    if (!runner) {
        runner = Node::Create("RoutineRunner")->AddComponent<RoutineRunner>();
        runner->GetNode()->MakePersistent();
    }
    return *runner;
}
