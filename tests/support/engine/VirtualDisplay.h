/// An X server of the test's own, 1280 by 720, at which DISPLAY points for as long as this lives.
#pragma once

#include <sys/types.h>

#include <cstdio>

#include "support/engine/EngineHarness.h"

class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// How many different colours are on the screen now.
    std::size_t CountColors() const;

private:
    TemporaryFolder frameFolder;
    std::FILE* output;
    pid_t server = 0;
};
