/// Pictures made on the spot, for tests and benchmarks.
#pragma once

#include <string>
#include <string_view>

/// A 64 x 64 SVG of one path whose `lines` zigzag from top to bottom, each crossing many others: the most work a
/// shape of so many numbers gives its rasteriser. `paint` holds the path's other attributes.
std::string ZigzagSvg(int lines, std::string_view paint);
/// A 64 x 64 SVG of `count` small dots, each a shape of its own.
std::string DotsSvg(int count);

inline constexpr std::string_view kFilledSvgPath = R"(fill="#000")";
inline constexpr std::string_view kStrokedSvgPath =
    R"(fill="none" stroke="#000" stroke-width="3" stroke-linejoin="round")";
