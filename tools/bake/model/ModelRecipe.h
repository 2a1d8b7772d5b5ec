// Puts a model together from its recipe. docs/recipes.md describes the format.
#pragma once

#include "bake/model/Model.h"

namespace Bake {

Model ReadModel(const Value& recipe, RecipeBook& book);

}  // namespace Bake
