/*
 * Maps progress from 0 to 1 onto a curve that starts at 0 and ends at 1.
 */
#include <cmath>

#include "engine/tween/Tween.h"

namespace Engine {

namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Dips below 0 before it rises: 0.5 gives about -0.088, so `OutBack` overshoots to about 1.088
    // there.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float ApplyEase(EEase ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float u = 1 - t;
    switch (ease) {
        case EEase::Linear: return t;
        case EEase::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case EEase::InQuad: return t * t;
        case EEase::OutQuad: return 1 - u * u;
        case EEase::InCubic: return t * t * t;
        case EEase::OutCubic: return 1 - u * u * u;
        // The halves meet at 0.5; 0.75 gives 1 - 4 / 64 = 0.9375.
        case EEase::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case EEase::OutBack: return 1 - InBack(u);
    }
    return t;
}

}  // namespace Engine
