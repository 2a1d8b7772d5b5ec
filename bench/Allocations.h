/// Counts the heap allocations of the benchmarks, by replacing `operator new`.
#pragma once

#include <cstdint>

/// By this thread, so far.
std::int64_t AllocationCount();
