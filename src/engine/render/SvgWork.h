/// How long the SVG rasteriser would take over a file, judged from the text before it is handed over: the rasteriser
/// cannot be stopped part-way, and shows nothing of what it parses. Its time grows with the count of shapes, with the
/// square of the points in any one of them (it sorts a shape's edges again on every line of pixels), and without end
/// along a dashed line, whose dashes it makes one by one however short they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct SvgWork {
    /// What one element costs in any case, in the units of the square of its count of numbers.
    static constexpr std::int64_t kPerElement = 1280;
    /// About 100 ms at 64 x 64 pixels: one stroked shape of 2,560 numbers, or 5,000 small ones.
    static constexpr std::int64_t kMost = std::int64_t{2560} * 2560;

    /// Reads every tag as the rasteriser splits them, from a "<" to the next ">", and counts in each the numbers
    /// that it could read as points: never fewer, and a number with a point in it as two.
    static SvgWork Of(std::string_view file);

    /// Empty when the file may be drawn; otherwise why not, to follow "it ".
    std::string Refusal() const;

    /// The work of drawing it into a raster of so many rows and pixels, in the units of `kMost`. Up to 64 rows it is
    /// the estimate; each 512 rows more add the estimate again, since every shape walks every row. Each pixel costs
    /// 1.5 units, and 0.75 more for each doubling of the elements, which lie deeper over every pixel the more of
    /// them there are. An upper bound over the game's own pictures and Debian's, from 64 to 4096 pixels a side; a
    /// picture whose shapes each cover all of it, thousands deep, takes longer.
    double At(double rows, double pixels) const;
    /// The largest scale of a picture of this size whose raster stays within `kMost`; 0 when none above 1/64 does.
    float MostScale(float width, float height) const;

    std::int64_t work = 0;
    int elements = 0;
    int mostNumbersInAnElement = 0;
    bool dashed = false;
};

}  // namespace Engine
