/// The ways in which effects describe values that vary.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class JsonInput;

/// Written as one number, or as `[low, high]` to pick from at random.
struct FloatRange {
    float low = 0;
    float high = low;

    float At(float t) const { return low + (high - low) * t; }
};

/// Written as one value, or as a list of values spread evenly from birth to death.
template <class T>
struct OverLife {
    /// Never empty.
    std::vector<T> keys;

    T At(float t) const {
        const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        if (index + 1 >= keys.size()) return keys.back();
        return LerpUnclamped(keys[index], keys[index + 1], place - static_cast<float>(index));
    }
};

template <class T>
struct JsonCodec;

template <>
struct JsonCodec<FloatRange> {
    static void Read(FloatRange& range, const JsonInput& in);
};

template <class T>
struct JsonCodec<OverLife<T>> {
    static void Read(OverLife<T>& curve, const JsonInput& in);
};

}  // namespace Engine
