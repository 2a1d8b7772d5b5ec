/// Frame time. All of it is in seconds, and follows the harness's virtual clock in tests.
#pragma once

#include <cstdint>

namespace Engine::Time {

inline constexpr float kFixedDelta = 0.02f;

/// The scaled length of this frame; inside a fixed step, `kFixedDelta`.
float Delta();
/// The length of this frame whatever the time scale.
float RealDelta();
/// Scaled time since the application started; inside a fixed step, that step's time.
float Now();
/// Unscaled time since the application started.
double RealNow();
std::int64_t FrameCount();

float Scale();
/// 0 stops fixed steps, scaled waits, scaled tweens and animators. It survives scene loads.
void SetScale(float scale);

}  // namespace Engine::Time
