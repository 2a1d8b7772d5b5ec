/// For a step on the way to a screen, when none is showing: an exception there would leave the player with nothing.
#pragma once

#include "engine/core/Log.h"
#include "engine/tasks/Task.h"

namespace Tovrin {

/// What the step throws is logged, and its result is then false or empty.
template <class T>
Engine::Task<T> Survive(Engine::Task<T> step) {
    try {
        co_return co_await step;
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    co_return T();
}

}  // namespace Tovrin
