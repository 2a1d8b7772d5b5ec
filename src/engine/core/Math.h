/// Vectors, rotations and colours. Y is up, +Z forward, +X right; angles are degrees, and positive yaw turns +Z
/// toward +X. The types are glm's, so `glm::dot`, `glm::cross`, `glm::length` and `glm::distance` apply.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;
/// The identity by default. `rotation * vector` turns the vector.
using Quaternion = glm::quat;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// Straight (not premultiplied) alpha. Files write it as "#RRGGBB", "#RRGGBBAA", three or four numbers, or a name
/// from assets/config/Palette.json.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static std::optional<Color> FromHex(std::string_view text);
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// Unlike `std::clamp`, defined for any bounds: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
/// `t` is held within 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, within 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);
bool Approximately(float a, float b);

/// Float to integer conversions saturate, and give 0 for a NaN. `RoundToInt` takes halves to the even neighbour.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Zero for a length of 1e-5 or less.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
inline float SqrLength(Vector2 vector) {
    return vector.x * vector.x + vector.y * vector.y;
}
inline float SqrLength(Vector3 vector) {
    return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
}
inline Vector3 WithY(Vector3 vector, float y) {
    return {vector.x, y, vector.z};
}
/// The vector's shadow on the ground.
inline Vector3 Flat(Vector3 vector) {
    return WithY(vector, 0);
}
bool IsFinite(Vector3 vector);
Vector2 ClampLength(Vector2 vector, float maxLength);
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// 0..180; 0 when either is zero.
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Rolls about Z, then pitches about X, then yaws about Y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Turns +Z to `forward`; the identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// Along the shorter arc; `t` is held within 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float Angle(Quaternion from, Quaternion to);

}  // namespace Engine
