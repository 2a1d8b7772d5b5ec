/// Runs an action when its scope ends, whichever way it ends.
#pragma once

#include <utility>

#include "engine/core/Log.h"

namespace Engine {

template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (armed) Guarded(action);
    }

    void Dismiss() { armed = false; }

private:
    Action action;
    bool armed = true;
};

}  // namespace Engine
