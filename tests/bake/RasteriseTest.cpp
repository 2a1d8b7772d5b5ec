// The build's drawing of SVG source art into the PNG files that the game reads, through the script that it runs.
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fmt/format.h>
#include <cstdio>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The status stays -1 when the script did not end by itself, for example when a signal killed it.
struct Outcome {
    int status = -1;
    std::string errors;
};

/// `environment` goes before the command, as the shell takes it.
Outcome Rasterise(const std::string& arguments, const std::string& environment = "") {
    // The order of the redirections matters: errors go to the pipe first, and only then is normal
    // output thrown away. The other way round, both would be lost. The arguments are passed as
    // they are, so callers put quotes around paths.
    const std::string command = fmt::format("{} '{}' {} 2>&1 >/dev/null", environment, DAWNWAY_RASTERISE, arguments);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("Cannot run " + command);
    Outcome outcome;
    char buffer[4096];
    // Reads to the end before closing, so a script with much to say is not stopped by a full pipe.
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.errors.append(buffer, read);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

/// Its width and height, and the red, green, blue and alpha of its middle; zeros when it cannot be read.
std::array<int, 6> Look(const fs::path& png) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> read(IMG_Load(png.c_str()), &SDL_FreeSurface);
    if (!read) return {};
    // Converted so that the four bytes are red, green, blue and alpha whatever format the file was
    // loaded in.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    const auto* middle =
        static_cast<const std::uint8_t*>(image->pixels) + image->h / 2 * image->pitch + image->w / 2 * 4;
    return {image->w, image->h, middle[0], middle[1], middle[2], middle[3]};
}

// One flat colour fills the whole picture, so the middle pixel is enough to check it. The text
// stays short however large the size is.
std::string Square(int width, int height, const char* fill) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                       R"(<rect width="{0}" height="{1}" fill="{2}"/></svg>)",
                       width, height, fill);
}

class Rasterising : public testing::Test {
protected:
    // Gives one --into option for each folder named, written as folder=density. Neither name is
    // part of the other, so a plain search tells them apart. The space at the end lets callers
    // append the sources.
    std::string Into(std::string_view folders) const {
        std::string arguments;
        for (const std::string_view folder : {"out=1", "out@2x=2"}) {
            if (folders.find(folder) != std::string_view::npos) {
                arguments += fmt::format("--into '{}/{}' ", scratch.Path(), folder);
            }
        }
        return arguments;
    }
    fs::path Path(std::string_view name) const { return fs::path(scratch.Path()) / name; }

    TemporaryFolder scratch;
};

TEST_F(Rasterising, EachSvgIsDrawnAtEachDensityAndWhatCameFromOneThatIsGoneIsRemoved) {
    scratch.Write("art/Home/Gear.svg", Square(8, 4, "#f00"));
    scratch.Write("art/Dot.svg", Square(2, 2, "#00f"));
    scratch.Write("emblems/Icon.svg", Square(3, 3, "#0f0"));
    // A picture's path is taken from its own source folder: art/Home/Gear.svg becomes
    // Home/Gear.png, while emblems/Icon.svg lands at the top of the output folder.
    const std::string arguments = Into("out=1 out@2x=2") + fmt::format("'{0}/art' '{0}/emblems'", scratch.Path());

    ASSERT_EQ(Rasterise(arguments).status, 0);
    EXPECT_THAT(Look(Path("out/Home/Gear.png")), testing::ElementsAre(8, 4, 255, 0, 0, 255));
    // Twice the density doubles the 8 by 4 drawing to 16 by 8.
    EXPECT_THAT(Look(Path("out@2x/Home/Gear.png")), testing::ElementsAre(16, 8, 255, 0, 0, 255));
    EXPECT_THAT(Look(Path("out@2x/Icon.png")), testing::ElementsAre(6, 6, 0, 255, 0, 255));
    EXPECT_EQ(Rasterise(arguments).errors, "") << "nothing has changed, so nothing is drawn again";
    // The SVG is unchanged and only the density differs, so a check of the sources alone would
    // wrongly keep the 8 by 4 picture.
    ASSERT_EQ(Rasterise(fmt::format("--into '{0}/out=3' '{0}/art' '{0}/emblems'", scratch.Path())).status, 0);
    EXPECT_THAT(Look(Path("out/Home/Gear.png")), testing::ElementsAre(24, 12, 255, 0, 0, 255)) << "drawn at 3 now";

    fs::remove(Path("art/Dot.svg"));
    ASSERT_EQ(Rasterise(arguments).status, 0);
    EXPECT_FALSE(fs::exists(Path("out/Dot.png")));
    EXPECT_FALSE(fs::exists(Path("out@2x/Dot.png")));
    // Only the picture whose source is gone may be removed.
    EXPECT_TRUE(fs::exists(Path("out@2x/Home/Gear.png")));

    // The two source folders now both hold Home/Gear.svg. One picture would overwrite the other,
    // so the run has to fail.
    scratch.Write("emblems/Home/Gear.svg", Square(8, 4, "#fff"));
    const Outcome twice = Rasterise(arguments);
    EXPECT_EQ(twice.status, 1);
    EXPECT_THAT(twice.errors, HasSubstr("/Home/Gear.svg has the same path, and both would be drawn to one picture"));
}

// Each fails the build, named with the renderer's reason, and leaves no picture behind; the others are drawn.
TEST_F(Rasterising, AnSvgThatCannotBeDrawnWithinItsLimitsIsNamedWithTheReason) {
    std::string selectors;
    // All 20000 selectors go into one rule, and the list ends with .t because each one here leaves
    // a comma behind.
    for (int index = 0; index < 20000; ++index) selectors += fmt::format(".s{},", index);
    std::string slow = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><style>)" + selectors +
                       ".t{fill:red}</style>";
    // Every seventh index gives 2858 rectangles. Matching them against 20000 selectors can take up
    // to about 57 million comparisons, which makes a small file slow to draw.
    for (int index = 0; index < 20000; index += 7)
        slow += fmt::format(R"(<rect class="s{}" width="1" height="1"/>)", index);
    slow += "</svg>";
    const std::pair<std::string, std::string> refused[] = {
        {"Cut.svg", "<svg width='4'"},
        {"Sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"},
        {"Vast.svg", Square(1000000000, 1000000000, "#000")},
        {"Slow.svg", slow},
    };
    for (const auto& [name, text] : refused) scratch.Write("art/" + name, text);
    // Killed the game's old decoder, and is drawn.
    scratch.Write("art/Unclosed.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                      R"(<style>.a{fill:red</style><rect class="a" width="64" height="64"/></svg>)");

    // A limit of one second keeps the test short. All the files go through a single run, so it
    // also shows that one failure does not stop the rest.
    const Outcome run = Rasterise(Into("out=1") + fmt::format("'{}/art'", scratch.Path()), "RASTERISE_SECONDS=1");
    EXPECT_EQ(run.status, 1);
    const std::pair<std::string, std::string> reasons[] = {
        {"Cut.svg", "XML parse error"},
        {"Sizeless.svg", "has no dimensions"},
        {"Vast.svg", "larger than 32767 pixels"},
        {"Slow.svg", "it takes longer than 1 s to draw"},
    };
    for (const auto& [name, reason] : reasons) {
        EXPECT_THAT(run.errors, HasSubstr(fmt::format("{}/art/{}: ", scratch.Path(), name)));
        EXPECT_THAT(run.errors, HasSubstr(reason));
        // Dropping the four characters of .svg turns Cut.svg into out/Cut.png.
        EXPECT_FALSE(fs::exists(Path("out/" + name.substr(0, name.size() - 4) + ".png"))) << name;
    }
    // Drawn although the run as a whole returned 1.
    EXPECT_THAT(Look(Path("out/Unclosed.png")), testing::ElementsAre(64, 64, 255, 0, 0, 255));

    // Uses the other form of the command, with one source and one target. At zoom 60 the 64 pixel
    // square becomes 3840 by 3840, about 56 MiB at four bytes a pixel, which leaves too little of
    // the 64 for the rest of the work.
    const Outcome greedy = Rasterise(fmt::format("--zoom 60 '{0}/art/Unclosed.svg' '{0}/big.png'", scratch.Path()),
                                     "RASTERISE_MEGABYTES=64");
    EXPECT_EQ(greedy.status, 1);
    // The message must begin with the file's name even when memory runs out, and no partly written
    // picture may remain.
    EXPECT_THAT(greedy.errors, testing::StartsWith(scratch.Path() + "/art/Unclosed.svg: "));
    EXPECT_FALSE(fs::exists(Path("big.png")));
}

}  // namespace
