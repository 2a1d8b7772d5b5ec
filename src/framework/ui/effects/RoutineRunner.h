/// A persistent node for routines that have no component of their own, or must outlast it.
#pragma once

#include "engine/scene/Component.h"

class RoutineRunner : public Engine::Component {
public:
    /// Made when there is none.
    static RoutineRunner& Instance();

    Engine::Routine Run(const Engine::Task<>& routine) { return StartRoutine(routine); }
};
