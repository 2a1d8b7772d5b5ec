// Effects, voices and music: tracks of notes played on synthesised instruments.
#pragma once

#include <string>

#include "bake/core/Recipe.h"

namespace Bake {

/// The bytes of a .wav file.
std::string BakeSound(const Value& recipe, RecipeBook& book);

}  // namespace Bake
