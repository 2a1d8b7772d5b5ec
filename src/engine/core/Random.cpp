/*
 * Turns one 64-bit state into floats, integers and points for play, and separately fills buffers
 * with system randomness. Each draw advances the state, so results depend on the seed and on the
 * order of calls.
 */
#include "engine/core/Random.h"

#include <sodium.h>

#include <stdexcept>

#include "engine/core/RunState.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Range(float low, float high) {
    constexpr double kLargest = (1 << 24) - 1;
    // The top 24 bits give 0 to 16777215, so `t` can reach both 0 and 1.
    const double t = static_cast<double>(Next() >> 40) / kLargest;
    return static_cast<float>(low + (static_cast<double>(high) - low) * t);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // With `low` 3 and `high` 7, a draw of 10 gives 3 + 10 % 4 = 5. The 64-bit span holds even the
    // full int range.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vector3 RandomStream::InUnitBall() {
    for (;;) {
        // Points of the cube outside the ball are drawn again, so the number of draws varies.
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

RandomStream& Random::Stream() {
    return RunState::Get().random;
}

void Random::FillSecret(std::span<std::uint8_t> bytes) {
    if (sodium_init() < 0) throw std::runtime_error("The system has no source of randomness");
    randombytes_buf(bytes.data(), bytes.size());
}

}  // namespace Engine
