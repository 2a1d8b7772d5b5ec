// The backdrops of the screens: scenes built from the game's own models, in perspective and under a sky.
#pragma once

#include <string>

#include "bake/core/Recipe.h"

namespace Bake {

/// The bytes of a .jpg file.
std::string BakeVista(const Value& recipe, RecipeBook& book);

}  // namespace Bake
