/// Holds the coroutines that wait for the frame loop, and wakes them in the order in which they began to wait.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/tasks/Wait.h"

namespace Engine {

class Scheduler {
public:
    void Add(const Wait& wait, Detail::Waiter waiter);

    void RunTimers() { Run(timers); }
    void RunFixedStepWaits() { Run(fixedStep); }
    void RunEndOfFrameWaits() { Run(endOfFrame); }

private:
    struct Entry {
        Wait::EClock clock;
        double due;
        std::int64_t startFrame;
        CancellationToken token;
        Detail::Waiter waiter;
    };

    static double Read(Wait::EClock clock);
    static bool IsDue(const Entry& entry);
    void Run(std::vector<Entry>& queue);

    std::vector<Entry> timers;
    std::vector<Entry> fixedStep;
    std::vector<Entry> endOfFrame;
    /// Kept between frames for its capacity.
    std::vector<Detail::Waiter> waking;
};

}  // namespace Engine
