/// The battle's dice.
#pragma once

#include "engine/core/Random.h"

namespace Orbisvale {

/// From 0 to 100, both included; it is compared with a chance times 100.
inline float RollPercent() {
    return Engine::Random::Range(0.0f, 100.0f);
}

}  // namespace Orbisvale
