/// The run's seeded generator, for play, and the system's cryptographic one, for secrets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {

/// A small generator that gives the same numbers on every machine. What only decorates (particles, say) keeps one
/// of its own, so that drawing a frame never changes the course of a battle.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// Both ends included.
    float Range(float low, float high);
    /// `high` excluded; `low` when the range is empty.
    int Range(int low, int high);
    Vector3 InUnitBall();

private:
    std::uint64_t state;
};

namespace Random {

/// The stream behind the functions below, seeded by the application.
RandomStream& Stream();

inline float Range(float low, float high) {
    return Stream().Range(low, high);
}
inline int Range(int low, int high) {
    return Stream().Range(low, high);
}
inline float Value() {
    return Range(0.0f, 1.0f);
}
inline std::size_t Index(std::size_t count) {
    return static_cast<std::size_t>(Range(0, static_cast<int>(count)));
}
inline Vector3 InUnitBall() {
    return Stream().InUnitBall();
}

template <class List>
void Shuffle(List& list) {
    for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
}

/// Unpredictable bytes, whatever the seed.
void FillSecret(std::span<std::uint8_t> bytes);

}  // namespace Random

}  // namespace Engine
