// Writes models as binary glTF 2.0.
#pragma once

#include <string>

#include "bake/core/Recipe.h"

namespace Bake {

/// The bytes of a .glb file. Its one mesh has a primitive with the material "lit", one with the unlit "glow", or both.
std::string BakeModel(const Value& recipe, RecipeBook& book);

}  // namespace Bake
