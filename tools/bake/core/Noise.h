// Chance that comes out the same on every machine, which the standard distributions do not promise.
#pragma once

#include <cmath>
#include <cstdint>

namespace Bake {

/// A number from 0 up to 1 that depends on nothing but the arguments.
inline float Hash(int a, int b = 0, int c = 0, int d = 0) {
    uint32_t state = 0x9E3779B9u;
    for (const int part : {a, b, c, d}) {
        state = (state ^ static_cast<uint32_t>(part)) * 0x85EBCA6Bu;
        state = (state ^ (state >> 13)) * 0xC2B2AE35u;
        state ^= state >> 16;
    }
    return static_cast<float>(state >> 8) / static_cast<float>(1 << 24);
}

/// Rolling hills between 0 and 1, about one unit across.
inline float SmoothNoise(float x, float y, int seed) {
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const float across = ease(x - std::floor(x));
    const auto along = [&](int line) {
        return std::lerp(Hash(column, line, seed), Hash(column + 1, line, seed), across);
    };
    return std::lerp(along(row), along(row + 1), ease(y - std::floor(y)));
}

/// A repeatable run of numbers.
class Dice {
public:
    explicit Dice(int seed) : seed(seed) {}
    float Between(float least, float most) { return std::lerp(least, most, Hash(seed, rolls++)); }

private:
    int seed;
    int rolls = 0;
};

}  // namespace Bake
