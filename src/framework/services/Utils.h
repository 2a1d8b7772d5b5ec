/// Odds and ends shared by the interface and the battle.
#pragma once

#include <cstdint>
#include <string>

/// A colour of four bytes.
struct ByteColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const ByteColor&) const = default;
};

namespace Utils {

/// `b` with the alpha of `a`.
constexpr ByteColor CopyAlphaFromAtoB(ByteColor a, ByteColor b) {
    return {b.r, b.g, b.b, a.a};
}

/// "00:05", "12:34", "100:00". A time that has run out is "00:00".
std::string BeautifyTimer(int inputSeconds);

}  // namespace Utils
