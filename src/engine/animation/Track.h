/// Key frames for one value of one node, as an animator file writes them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fwd.h"
#include "engine/tween/Tween.h"

namespace Engine {

enum class ETrackProperty { Position, Rotation, Scale, Active, AnchoredPosition, Size, Alpha, Fill, Color };

struct Track {
    struct Key {
        float seconds = 0;
        /// Every kind of value fits in four numbers.
        Vector4 value{0};
    };

    /// Holds the first and the last value beyond its ends.
    Vector4 Sample(float seconds) const;

    std::string node;
    ETrackProperty property = ETrackProperty::Position;
    EEase ease = EEase::Linear;
    /// At least one, in order.
    std::vector<Key> keys;
    /// Tracks of a machine that key the same value share this number.
    int channel = 0;
};

template <class T>
struct JsonCodec;
class JsonInput;

template <>
struct JsonCodec<Track> {
    static void Read(Track& track, const JsonInput& in);
};

}  // namespace Engine
