/*
 * Turns the colours that recipes write into linear ones, and blends between them. Palette reads
 * names and hex texts, and ReadGradient makes a list of them into the stops that Gradient::At
 * mixes.
 */
#include "bake/core/Colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/common.hpp>

namespace Bake {

float ToLinear(float encoded) {
    return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

float ToEncoded(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

Colour Gradient::At(float t) const {
    // With three stops, t = 0.75 gives position 1.5, halfway between stops 1 and 2. At t = 1 there
    // is no stop after the last, hence the `min` below.
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<size_t>(position);
    return glm::mix(stops[before], stops[std::min(before + 1, stops.size() - 1)], position - std::floor(position));
}

void Palette::Add(const Value& entries) {
    for (const auto& [name, colour] : entries.Members()) named.insert_or_assign(name, Read(colour));
}

Colour Palette::Read(const Value& colour) const {
    std::string text = colour.Text();
    if (const auto entry = named.find(text); entry != named.end()) return entry->second;
    if (!text.starts_with('#')) colour.Fail("the palette has no colour \"" + text + "\"");

    if (text.size() == 7) text += "FF";
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the very end, so a stray letter as in "#12G456" is refused.
    if (text.size() != 9 || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        colour.Fail("expected #RRGGBB or #RRGGBBAA");
    }
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 255; };
    // Opacity is a plain fraction, not light, so it is not converted.
    return {ToLinear(channel(24)), ToLinear(channel(16)), ToLinear(channel(8)), channel(0)};
}

Gradient Palette::ReadGradient(const Value& colours) const {
    if (!colours.IsList()) return {{Read(colours)}};
    // The braces drop the default white stop, and Items(1) makes sure that at least one takes its
    // place.
    Gradient gradient{{}};
    for (const Value& colour : colours.Items(1)) gradient.stops.push_back(Read(colour));
    return gradient;
}

}  // namespace Bake
