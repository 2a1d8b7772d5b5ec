#include "engine/render/SvgWork.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Each number the rasteriser reads starts with a sign, a point or a digit that no digit or point comes before.
int CountNumbers(std::string_view text) {
    int count = 0;
    char before = ' ';
    for (const char c : text) {
        if (c == '+' || c == '-' || c == '.' || (IsDigit(c) && !IsDigit(before) && before != '.')) ++count;
        before = c;
    }
    return count;
}

/// A dash array whose value starts with "n" is "none"; any other is refused, whatever it holds, since how many
/// dashes it makes depends on the length of the lines it falls on.
bool HasDashes(std::string_view file) {
    constexpr std::string_view kName = "stroke-dasharray";
    for (std::size_t found = file.find(kName); found != std::string_view::npos; found = file.find(kName, found + 1)) {
        const std::size_t value = file.find_first_not_of(" \t\r\n:=\"'", found + kName.size());
        if (value == std::string_view::npos || file[value] != 'n') return true;
    }
    return false;
}

}  // namespace

SvgWork SvgWork::Of(std::string_view file) {
    // The rasteriser stops at the first NUL.
    file = file.substr(0, file.find('\0'));
    SvgWork estimate;
    estimate.dashed = HasDashes(file);
    for (std::size_t open = file.find('<'); open != std::string_view::npos; open = file.find('<', open)) {
        const std::size_t close = std::min(file.find('>', open), file.size());
        const std::string_view tag = file.substr(open + 1, close - open - 1);
        open = close;
        // Closing tags, comments and declarations draw nothing.
        if (tag.empty() || tag.front() == '/' || tag.front() == '!' || tag.front() == '?') continue;
        const std::int64_t numbers = CountNumbers(tag);
        ++estimate.elements;
        estimate.mostNumbersInAnElement = std::max<int>(estimate.mostNumbersInAnElement, numbers);
        estimate.work += kPerElement + numbers * numbers;
    }
    return estimate;
}

std::string SvgWork::Refusal() const {
    if (dashed) return "has dashed lines (stroke-dasharray), which are not drawn";
    if (work <= kMost) return {};
    return fmt::format(
        "is too intricate to draw within a frame: its {} elements, the largest with {} numbers, come to {:.1f} million "
        "units of work, over the {:.1f} million allowed (an element costs {} units and the square of its numbers)",
        elements, mostNumbersInAnElement, work / 1e6, kMost / 1e6, kPerElement);
}

double SvgWork::At(double rows, double pixels) const {
    const double perPixel = 1.5 + 0.75 * std::log2(std::max(elements, 1));
    return static_cast<double>(work) * (1 + std::max(0.0, rows - 64) / 512) + pixels * perPixel;
}

float SvgWork::MostScale(float width, float height) const {
    const auto fits = [&](float scale) {
        return At(std::ceil(height * scale), std::ceil(width * scale) * std::ceil(height * scale)) <= kMost;
    };
    // Halving the gap each time: the work grows with the scale, and twenty steps pin it to a millionth.
    float low = 1.0f / 64;
    if (!(width > 0 && height > 0) || !fits(low)) return 0;
    float high = 1;
    while (fits(high) && high < 65536) high *= 2;
    for (int step = 0; step < 20; ++step) (fits((low + high) / 2) ? low : high) = (low + high) / 2;
    return low;
}

}  // namespace Engine
