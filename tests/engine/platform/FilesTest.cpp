/*
 * Checks that a file is read beneath a folder only if its path, links included, stays in that
 * folder. Both tests run over kWays, so the two implementations must give the same answers. The
 * first goes through a table of paths in a fixed tree; the second keeps changing the tree while it
 * reads.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;
using EFound = Files::FileBeneath::EFound;
using ReadBeneath = Files::FileBeneath (*)(const std::string&, std::string_view, std::size_t);

/// The kernel's way, and the walk that stands in for it where the kernel lacks it.
constexpr std::pair<const char*, ReadBeneath> kWays[] = {
    {"by the kernel", &Files::ReadBeneath},
    {"step by step", &Files::Detail::ReadBeneathStepByStep},
};

TEST(Files, AReadBeneathAFolderFollowsLinksButNeverOutOfIt) {
    const TemporaryFolder scratch;
    scratch.Write("Outside/Secret.bin", "secret");
    scratch.Write("Model/Inside.bin", "inside");
    scratch.Write("Model/Parts/Part.bin", "part");
    // A relative target counts from the folder that holds the link, not from the scratch folder:
    // "Parts" in Model means Model/Parts. The target need not exist, which allows a link to
    // itself.
    const auto link = [&](const std::string& target, const std::string& name) {
        std::filesystem::create_symlink(target, scratch.Path() + "/" + name);
    };
    link(scratch.Path() + "/Outside", "Model/Out");
    link(scratch.Path() + "/Outside/Secret.bin", "Model/Secret.bin");
    link("../Outside", "Model/Up");
    link("Parts", "Model/Pieces");
    link("Pieces/Part.bin", "Model/Chain.bin");
    link("Loop", "Model/Loop");
    link("Model", "Shortcut");
    mkfifo((scratch.Path() + "/Model/Pipe").c_str(), 0600);

    // Folder, path, expected outcome and bytes. Going up is allowed while it stays inside, as in
    // "Pieces/../Inside.bin". A path that leaves counts as Outside even if nothing is there, so
    // the answer does not tell what exists beyond the folder. The last path is given its length,
    // 15, to keep the zero byte: taken as a C string it would end there and name Inside.bin.
    const std::tuple<std::string, std::string, EFound, std::string> cases[] = {
        {"Model", "Inside.bin", EFound::Read, "inside"},
        {"Model", "Pieces/Part.bin", EFound::Read, "part"},
        {"Model", "./Pieces//Part.bin", EFound::Read, "part"},
        {"Model", "Chain.bin", EFound::Read, "part"},
        {"Model", "Pieces/../Inside.bin", EFound::Read, "inside"},
        // The folder's own path may pass through a link.
        {"Shortcut", "Parts/Part.bin", EFound::Read, "part"},
        {"Model", "Gone.bin", EFound::Missing, ""},
        {"Model", "Inside.bin/Gone.bin", EFound::Missing, ""},
        {"Gone", "Inside.bin", EFound::Missing, ""},
        {"Model", "Out/Secret.bin", EFound::Outside, ""},
        {"Model", "Out/Gone.bin", EFound::Outside, ""},
        {"Model", "Up/Secret.bin", EFound::Outside, ""},
        {"Model", "Secret.bin", EFound::Outside, ""},
        {"Model", "../Outside/Secret.bin", EFound::Outside, ""},
        {"Model", "Parts/../../Outside/Secret.bin", EFound::Outside, ""},
        {"Model", scratch.Path() + "/Outside/Secret.bin", EFound::Outside, ""},
        {"Model", "", EFound::Outside, ""},
        {"Model", "Parts", EFound::Unreadable, ""},
        {"Model", "Loop", EFound::Unreadable, ""},
        // Opened without waiting for a writer, and refused as no plain file.
        {"Model", "Pipe", EFound::Unreadable, ""},
        {"Model", std::string("Inside.bin\0.png", 15), EFound::Unreadable, ""},
    };
    for (const auto& [way, read] : kWays) {
        for (const auto& [folder, path, found, bytes] : cases) {
            const Files::FileBeneath file = read(scratch.Path() + "/" + folder, path, Files::kLargestRead);
            EXPECT_EQ(file.found, found) << way << ": " << path;
            EXPECT_EQ(file.bytes, bytes) << way << ": " << path;
        }
        // The file holds 6 bytes, so a limit of 5 refuses it and a limit of 6, being inclusive,
        // reads it whole.
        EXPECT_EQ(read(scratch.Path() + "/Model", "Inside.bin", 5).found, EFound::TooLarge) << way;
        EXPECT_EQ(read(scratch.Path() + "/Model", "Inside.bin", 6).bytes, "inside") << way;
    }
}

TEST(Files, AFolderSwappedForALinkWhileItIsReadNeverLeadsOut) {
    for (const auto& [way, read] : kWays) {
        // Made anew for each way, since the swapping may stop with folder and link in each other's
        // places.
        const TemporaryFolder scratch;
        scratch.Write("Outside/Part.bin", "outside");
        scratch.Write("Model/Parts/Part.bin", "inside");
        const std::string model = scratch.Path() + "/Model";
        // The link leads to a folder with a file of the same name, so Parts/Part.bin exists in
        // both states and only its bytes tell where a read ended up.
        std::filesystem::create_symlink(scratch.Path() + "/Outside", model + "/Elsewhere");

        // Swaps the folder and the link back and forth, each swap whole, until the reading is done.
        std::atomic<bool> done = false;
        // Trading the names in one kernel call leaves no moment in which Parts is absent. Reads
        // therefore meet the folder or the link, and the change can fall between any two steps of
        // a lookup.
        std::thread swapper([&] {
            while (!done)
                renameat2(AT_FDCWD, (model + "/Parts").c_str(), AT_FDCWD, (model + "/Elsewhere").c_str(),
                          RENAME_EXCHANGE);
        });
        // Finding the real path and then opening it by name read the outside file thousands of times in as many reads.
        for (int attempt = 0; attempt < 50'000; ++attempt) {
            const Files::FileBeneath file = read(model, "Parts/Part.bin", Files::kLargestRead);
            // Other results are fine: a read that meets the link may be refused and bring no
            // bytes. Only the outside file's contents fail, which is why "inside" is not demanded.
            ASSERT_NE(file.bytes, "outside") << way << ", on attempt " << attempt;
        }
        done = true;
        swapper.join();
    }
}

}  // namespace
