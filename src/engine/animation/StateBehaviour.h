/// Code that an animator file attaches to a state. A subclass lists its fields in `Describe`, as a component does, and
/// is registered in its .cpp file by `ENGINE_STATE_BEHAVIOUR(Self);`. Every animator has a copy of its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Registration.h"

#define ENGINE_STATE_BEHAVIOUR(Class) \
    [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __COUNTER__) = ::Engine::RegisterBehaviour<Class>()

namespace Engine {

class Animator;

struct StateProgress {
    /// Passes played since the state was entered; it goes on past 1.
    float normalizedTime = 0;
    /// Of one pass at speed 1, in seconds.
    float length = 0;
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEntered(Animator& /*animator*/, const StateProgress& /*progress*/) {}
    /// In every frame in which the state plays.
    virtual void OnStateUpdated(Animator& /*animator*/, const StateProgress& /*progress*/) {}
    /// When a transition begins. An animator that was switched off leaves its states when it next runs.
    virtual void OnStateExited(Animator& /*animator*/, const StateProgress& /*progress*/) {}
};

/// Makes copies of a behaviour as a file describes it.
using BehaviourMaker = std::function<std::unique_ptr<StateBehaviour>()>;
using BehaviourReader = BehaviourMaker (*)(const JsonInput& fields);

/// By short type name.
OrderedMap<std::string, BehaviourReader>& BehaviourReaders();

template <std::derived_from<StateBehaviour> T>
bool RegisterBehaviour() {
    BehaviourReaders()[ShortTypeName(typeid(T))] = [](const JsonInput& fields) -> BehaviourMaker {
        T described;
        RecordTypeOf<T>().Read(&described, fields);
        return [described] { return std::make_unique<T>(described); };
    };
    return true;
}

}  // namespace Engine
