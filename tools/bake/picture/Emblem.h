// Icons and other flat drawings, put together from shared badges, glyphs and tints.
#pragma once

#include <string>

#include "bake/core/Recipe.h"

namespace Bake {

/// The text of an .svg file.
std::string BakeEmblem(const Value& recipe, RecipeBook& book);

}  // namespace Bake
