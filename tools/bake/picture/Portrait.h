// Portraits and icons that are pictures of the game's own models.
#pragma once

#include <string>

#include "bake/core/Recipe.h"

namespace Bake {

/// The bytes of a .png file.
std::string BakePortrait(const Value& recipe, RecipeBook& book);

}  // namespace Bake
