// A temporary folder of recipes, and what the tool bakes from it.
#pragma once

#include <gtest/gtest.h>

#include "bake/Bakers.h"
#include "bake/core/Files.h"
#include "support/TemporaryFolder.h"

class Kitchen : public testing::Test {
protected:
    std::filesystem::path RecipePath(const std::string& name) const { return folder / "recipes" / (name + ".json"); }
    void Write(const std::string& name, std::string_view text) const { Bake::WriteFile(RecipePath(name), text); }
    // The default version stays the same between calls, so a second bake repeats work only for
    // what changed in the folder.
    Bake::Report BakeAll(const std::string& toolVersion = "1") const {
        return Bake::BakeAll(folder / "recipes", folder / "baked", Bake::AllBakers(), toolVersion);
    }
    std::optional<std::string> Baked(const std::string& file) const { return Bake::ReadFile(folder / "baked" / file); }

    TemporaryFolder scratch;
    // Must stay below scratch: members are initialised in order of declaration, and this one reads
    // the other's path.
    const std::filesystem::path folder = scratch.Path();
};
