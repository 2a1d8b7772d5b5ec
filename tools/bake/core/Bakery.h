// Keeps a folder of baked files in step with a folder of recipes.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Recipe.h"

namespace Bake {

/// Turns one sort of recipe into the bytes of a file. It is called from several threads at once, and must give the same
/// bytes for the same recipes.
struct Baker {
    /// The folder, under both the recipes and the output: "models", "images".
    std::string_view kind;
    /// What a recipe gives as its "type"; one that gives none goes to the first baker of its kind.
    std::string_view type;
    std::string_view extension;
    std::string (*bake)(const Value& recipe, RecipeBook& book);
};

struct Report {
    int baked = 0;
    int unchanged = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Bakes `recipes/<kind>/<address>.json` to `output/<kind>/<address>.<extension>` wherever the recipe, one that it
/// reads or `toolVersion` has changed, and removes what it once baked from recipes that are gone or broken.
Report BakeAll(const std::filesystem::path& recipes, const std::filesystem::path& output, std::span<const Baker> bakers,
               const std::string& toolVersion);

}  // namespace Bake
