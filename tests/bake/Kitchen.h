// A temporary folder of recipes, and what the tool bakes from it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "bake/Bakers.h"
#include "bake/core/Files.h"

class Kitchen : public testing::Test {
protected:
    Kitchen() {
        std::string pattern = testing::TempDir() + "dawnway-bake-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder");
        folder = pattern;
    }
    ~Kitchen() override { std::filesystem::remove_all(folder); }

    std::filesystem::path RecipePath(const std::string& name) const { return folder / "recipes" / (name + ".json"); }
    void Write(const std::string& name, std::string_view text) const { Bake::WriteFile(RecipePath(name), text); }
    Bake::Report BakeAll(const std::string& toolVersion = "1") const {
        return Bake::BakeAll(folder / "recipes", folder / "baked", Bake::AllBakers(), toolVersion);
    }
    std::optional<std::string> Baked(const std::string& file) const { return Bake::ReadFile(folder / "baked" / file); }

    std::filesystem::path folder;
};
