#include "engine/platform/Files.h"

#include <filesystem>

#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;
using EFound = Files::FileBeneath::EFound;

TEST(Files, AReadBeneathAFolderFollowsLinksButNeverOutOfIt) {
    const TemporaryFolder scratch;
    scratch.Write("Outside/Secret.bin", "secret");
    scratch.Write("Model/Inside.bin", "inside");
    scratch.Write("Model/Parts/Part.bin", "part");
    const auto link = [&](const std::string& target, const std::string& name) {
        std::filesystem::create_symlink(target, scratch.Path() + "/" + name);
    };
    link(scratch.Path() + "/Outside", "Model/Out");
    link(scratch.Path() + "/Outside/Secret.bin", "Model/Secret.bin");
    link("Parts", "Model/Pieces");
    link("Model", "Shortcut");

    const std::tuple<std::string, std::string, EFound, std::string> cases[] = {
        {"Model", "Inside.bin", EFound::Read, "inside"},
        {"Model", "Pieces/Part.bin", EFound::Read, "part"},
        {"Model", "Pieces/../Inside.bin", EFound::Read, "inside"},
        // The folder's own path may pass through a link.
        {"Shortcut", "Parts/Part.bin", EFound::Read, "part"},
        {"Model", "Gone.bin", EFound::Missing, ""},
        {"Model", "Out/Secret.bin", EFound::Outside, ""},
        {"Model", "Out/Gone.bin", EFound::Outside, ""},
        {"Model", "Secret.bin", EFound::Outside, ""},
        {"Model", "../Outside/Secret.bin", EFound::Outside, ""},
        {"Model", scratch.Path() + "/Outside/Secret.bin", EFound::Outside, ""},
        {"Model", "", EFound::Outside, ""},
        {"Model", "Parts", EFound::Unreadable, ""},
        {"Model", std::string("Inside.bin\0.png", 15), EFound::Unreadable, ""},
    };
    for (const auto& [folder, path, found, bytes] : cases) {
        const Files::FileBeneath file = Files::ReadBeneath(scratch.Path() + "/" + folder, path);
        EXPECT_EQ(file.found, found) << path;
        EXPECT_EQ(file.bytes, bytes) << path;
    }
}

}  // namespace
