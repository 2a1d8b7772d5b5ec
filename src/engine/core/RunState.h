/// The plain state of a run that the core reads. The `Application` owns it and is the only one to advance it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Utc.h"

namespace Engine {

namespace Detail {
class PromiseBase;
}

struct RunState {
    /// Null outside a run. The engine's only process-wide variable.
    static inline RunState* current = nullptr;
    /// Throws outside a run.
    static RunState& Get();

    struct FrameClock {
        double gameSeconds = 0;
        double realSeconds = 0;
        /// Scaled time that no fixed step has covered yet.
        double backlog = 0;
        std::int64_t frame = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        bool inFixedStep = false;
    };

    struct SharedValue {
        std::size_t slot;
        void (*drop)(void*);
    };

    /// Drops the newest shared value; false when none is left.
    bool DropShared();

    FrameClock clock;
    std::function<UtcTime()> utcClock;
    RandomStream random;
    InstanceId lastId = 1'000'000;

    LogSink logSink;
    ELogLevel logFilter = ELogLevel::Info;
    int exceptionCount = 0;

    std::vector<void*> sharedBySlot;
    std::vector<SharedValue> sharedInOrder;
    Detail::PromiseBase* newestCoroutine = nullptr;
};

}  // namespace Engine
