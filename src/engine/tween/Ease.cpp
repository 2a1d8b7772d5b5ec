#include <cmath>

#include "engine/tween/Tween.h"

namespace Engine {

namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InExpo(float t) {
    return std::exp2(10 * (t - 1));
}

/// Four parabolas of one steepness, each bounce a quarter as high as the last.
float OutBounce(float t) {
    const auto arc = [x = t * 2.75f](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (t < 1 / 2.75f) return arc(0, 1);
    if (t < 2 / 2.75f) return arc(1.5f, 0.25f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

}  // namespace

float ApplyEase(EEase ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float u = 1 - t;
    switch (ease) {
        case EEase::Linear: return t;
        case EEase::InSine: return 1 - std::cos(t * kPi / 2);
        case EEase::OutSine: return std::sin(t * kPi / 2);
        case EEase::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case EEase::InQuad: return t * t;
        case EEase::OutQuad: return 1 - u * u;
        case EEase::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case EEase::InCubic: return t * t * t;
        case EEase::OutCubic: return 1 - u * u * u;
        case EEase::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        case EEase::InExpo: return InExpo(t);
        case EEase::OutExpo: return 1 - InExpo(u);
        case EEase::InBack: return InBack(t);
        case EEase::OutBack: return 1 - InBack(u);
        case EEase::OutBounce: return OutBounce(t);
        case EEase::OutElastic: return 1 - InExpo(u) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

}  // namespace Engine
