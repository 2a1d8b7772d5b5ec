/// Pictures made on the spot, for tests and benchmarks.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

/// So many rows of one colour, 0xRRGGBBAA.
using Stripe = std::pair<int, std::uint32_t>;

/// A PNG file of horizontal stripes, from the top down.
std::string StripedPng(int width, std::initializer_list<Stripe> stripes);
/// A PNG file of one colour.
inline std::string PlainPng(int width, int height, std::uint32_t color) {
    return StripedPng(width, {{height, color}});
}
