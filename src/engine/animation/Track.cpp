/*
 * Reads tracks from JSON and samples them. The reader takes the plain members through TrackHead,
 * then reads each key's value in the form that the property calls for and widens it to a Vector4.
 * It refuses tracks without keys or with keys out of order, and Sample depends on both.
 */
#include "engine/animation/Track.h"

#include <algorithm>

#include "engine/core/Json.h"

namespace Engine {
namespace {

/// A track's members, but for the keys, whose form depends on the property.
struct TrackHead : Track {
    static void Describe(Fields<TrackHead>& fields) {
        fields.Add("node", &Track::node).Add("property", &Track::property).Add("ease", &Track::ease);
        fields.Add("keys", &TrackHead::unread);
    }

    RawJson unread;
};

Vector4 ReadValue(ETrackProperty property, const JsonInput& in) {
    switch (property) {
        case ETrackProperty::Active: return Vector4(in.AsBool() ? 1.0f : 0.0f);
        case ETrackProperty::Alpha:
        case ETrackProperty::Fill: return Vector4(in.AsFloat());
        case ETrackProperty::AnchoredPosition:
        case ETrackProperty::Size: return {ReadAs<Vector2>(in), 0, 0};
        case ETrackProperty::Color: {
            const Color color = ReadAs<Color>(in);
            return {color.r, color.g, color.b, color.a};
        }
        default: return {ReadAs<Vector3>(in), 0};
    }
}

}  // namespace

void JsonCodec<Track>::Read(Track& track, const JsonInput& in) {
    track = ReadAs<TrackHead>(in);
    const auto keys = in.Find("keys");
    if (!in.Find("property") || !keys || keys->ArraySize() == 0) in.Fail("a track needs a property and keys");

    for (std::size_t index = 0; index < keys->ArraySize(); ++index) {
        const JsonInput key = keys->At(index);
        if (key.ArraySize() != 2) key.Fail("expected [seconds, value]");
        const float seconds = key.At(0).AsFloat();
        // Equal times pass and make the value jump. The first key may not lie before 0.
        if (seconds < (track.keys.empty() ? 0 : track.keys.back().seconds)) key.Fail("keys must be in order of time");
        track.keys.push_back({seconds, ReadValue(track.property, key.At(1))});
    }
}

Vector4 Track::Sample(float seconds) const {
    // The first key strictly after `seconds`, so the span divided by below is never zero, and of
    // two keys at one time the later counts. Linear keys 0 and 10 at seconds 0 and 2 give 2.5 at
    // 0.5.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::seconds);
    if (next == keys.begin()) return next->value;
    const Key& previous = *(next - 1);
    // Active is not blended: the earlier key holds until the next.
    if (next == keys.end() || property == ETrackProperty::Active) return previous.value;
    return LerpUnclamped(previous.value, next->value,
                         ApplyEase(ease, InverseLerp(previous.seconds, next->seconds, seconds)));
}

}  // namespace Engine
