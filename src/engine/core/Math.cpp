/*
 * Scalar, vector, rotation and colour arithmetic, made of functions that keep no state. Degenerate
 * input mostly gets a fixed answer instead of a NaN: lengths are tested before a division, and
 * angles come from `atan2`, which needs no unit vectors. The rotation functions share one
 * convention, in which `EulerAngles` undoes the order that `Euler` sets.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    // Compares squares, so a vector that is short enough costs no square root.
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

/// Rounding must not turn an angle of 0 into one of 359.99997.
float ToFullTurn(float radians) {
    const float degrees = glm::degrees(radians);
    // -90 becomes 270, while -0.0005 is taken for rounding and becomes 0.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused. Eight digits at most always fit in 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Adds a full alpha: FF8000 becomes FF8000FF, which gives red 1, green 0.502, blue 0 and alpha
    // 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
    // -30 in 360 is -30 + 360 = 330. The clamp catches rounding at the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so nothing but 0 is close to 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // A cast from outside the range of int is undefined, so NaN and the limits are dealt with
    // first.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Vector2 ClampLength(Vector2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // Zero distance is tested on its own, as a negative step would otherwise lead to a division by
    // it.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float Angle(Vector3 from, Vector3 to) {
    // Adding 0 turns a dot product of -0 into +0; `atan2(0, -0)` would give 180 for a zero vector.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    // The rightmost factor acts first.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const Vector3 right = rotation * kRight;
    const Vector3 up = rotation * kUp;
    const Vector3 forward = rotation * kForward;
    // The cosine of the pitch. It is never negative, so pitch stays within 90 of level: `Euler` of
    // (100, 0, 0) comes back as (80, 180, 180), the same rotation.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ToFullTurn(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, ToFullTurn(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToFullTurn(std::atan2(forward.x, forward.z)), ToFullTurn(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return {};
    Vector3 right = Normalized(glm::cross(up, forward));
    // `up` was zero or parallel to `forward`. If `forward` is vertical as well, `kRight` is the
    // last resort.
    if (right == kZero) right = Normalized(glm::cross(kUp, forward));
    if (right == kZero) right = kRight;
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

}  // namespace Engine
