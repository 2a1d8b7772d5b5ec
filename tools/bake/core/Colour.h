// Colours as recipes write them, and as light adds up.
#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <vector>

#include "bake/core/Recipe.h"

namespace Bake {

/// Linear red, green and blue, and an opacity that they are not multiplied by.
using Colour = glm::vec4;

float ToLinear(float encoded);
float ToEncoded(float linear);

/// Colours spread evenly from 0 to 1.
struct Gradient {
    std::vector<Colour> stops{Colour(1)};

    Colour At(float t) const;
};

/// Names for colours.
class Palette {
public:
    /// Takes in an object of names and colours; a name that is already known gets the new colour.
    void Add(const Value& entries);
    /// "#RRGGBB", "#RRGGBBAA" or a name.
    Colour Read(const Value& colour) const;
    /// One colour or a list of them.
    Gradient ReadGradient(const Value& colours) const;

private:
    std::map<std::string, Colour> named;
};

}  // namespace Bake
