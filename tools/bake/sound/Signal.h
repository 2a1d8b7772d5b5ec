// Sound in memory, and the filter that shapes it.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Bake {

inline constexpr int kSampleRate = 32000;
inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// One channel; full scale is -1 to 1.
using Signal = std::vector<float>;

inline size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

inline float FromDecibels(float level) {
    return std::pow(10.0f, level / 20);
}

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    struct Bands {
        float low;
        /// At full strength in its middle, whatever the resonance.
        float middle;
        float high;
    };

    void Tune(float hertz, float resonance) {
        slope = std::tan(kTurn / 2 * std::clamp(hertz / kSampleRate, 0.0003f, 0.47f));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Bands Split(float input) {
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band * damping, input - band * damping - low};
    }

private:
    float slope = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace Bake
