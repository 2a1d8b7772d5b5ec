/*
 * Paints flat rectangles and pictures through the shared Graphics, reads the result back as
 * pixels, and checks how image files are loaded, refused and swapped for denser copies. Draw
 * stores a painting and captures a frame; the fixture, registered as a painter, then runs it from
 * PaintScreen. With the screen at 100 x 100, drawing coordinates match pixels. Drawing and ColorAt
 * count y from the bottom, whereas Pixels::At counts rows from the top.
 */
#include <SDL_image.h>

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/TestPictures.h"

namespace {

using namespace Engine;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// The upper 50 rows are red and the lower 50 blue, so a sampled colour also tells which part of
// the picture was drawn there.
const std::string kFlag = StripedPng(100, {{50, 0xFF0000FF}, {50, 0x0000FFFF}});
/// Killed the game's old SVG decoder: a style rule that never closes.
constexpr std::string_view kUnclosedStyle =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
    R"(<style>.a{fill:red</style><rect class="a" width="64" height="64"/></svg>)";

class FlatDrawing : public testing::Test, Painter {
protected:
    FlatDrawing() {
        Screen::SetSize(100, 100);
        Shared<Graphics>().AddPainter(*this);
    }

    // The painting stays set until the next call, so anything it captures by reference has to
    // outlive every frame drawn until then.
    Pixels Draw(std::function<void(DrawList&)> painting) {
        paint = std::move(painting);
        return Shared<Graphics>().Capture();
    }

    /// A screen red above and black below, as a PNG file and as a JPEG file.
    std::pair<std::string, std::string> SaveRedOverBlack() {
        Draw([](DrawList& list) { list.AddRect(nullptr, {0, 50}, {100, 100}, kRed); });
        const std::string png = harness.DataFolder() + "/shot.png";
        const std::string jpeg = harness.DataFolder() + "/shot.jpg";
        Shared<Graphics>().SaveScreenshot(png);
        SDL_Surface* surface = IMG_Load(png.c_str());
        IMG_SaveJPG(surface, jpeg.c_str(), 95);
        SDL_FreeSurface(surface);
        return {png, jpeg};
    }

    // Each copy of Dot has its own side and colour: 4 red, 8 green, 16 blue. Either one tells
    // which copy was picked.
    EngineHarness harness{{.assets = {{"images/Flag.png", kFlag},
                                      {"images/Text.png", "not an image"},
                                      {"images/Torn.png", "\x89PNG\r\n\x1a\n and no more"},
                                      // As the build leaves an SVG: with its PNG, and its denser copies.
                                      {"images/Dot.svg", std::string(kUnclosedStyle)},
                                      {"images/Dot.png", PlainPng(4, 4, 0xFF0000FF)},
                                      {"images@2x/Dot.png", PlainPng(8, 8, 0x00FF00FF)},
                                      {"images@4x/Dot.png", PlainPng(16, 16, 0x0000FFFF)},
                                      {"images/Spot.png", PlainPng(4, 4, 0xFF0000FF)},
                                      {"images@2x/Spot.png", "not an image"},
                                      // Put among the assets after the build.
                                      {"images/Loose.svg", std::string(kUnclosedStyle)}}}};

private:
    void PaintWorld(const Camera&, DrawList&) override {}
    // `paint` is empty until the first Draw; a frame painted before that would throw
    // std::bad_function_call.
    void PaintScreen(DrawList& list) override { paint(list); }

    std::function<void(DrawList&)> paint;
};

TEST_F(FlatDrawing, NestedClipsCutPicturesWithoutSquashingThem) {
    const auto flag = Assets::Require<Sprite>("Flag");
    // The two clips meet in (20, 40) to (60, 90), with the far edges left out: (59, 48) is drawn,
    // (60, 60) is not. The flag still spans the whole screen, so its colours change at y = 50.
    // After the pop only the outer clip holds, which keeps the green bar out of (85, 30) but not
    // out of (85, 95).
    const Pixels picture = Draw([&](DrawList& list) {
        list.PushClip({20, 40}, {100, 100});
        list.PushClip({0, 0}, {60, 90});
        list.AddRect(flag->TextureFor({100, 100}), {0, 0}, {100, 100}, kWhite);
        list.PopClip();
        list.AddRect(nullptr, {80, 0}, {90, 100}, kGreen);
    });
    const std::pair<Vector2, const char*> cases[] = {
        {{20, 51}, "#FF0000"}, {{59, 48}, "#0000FF"}, {{19, 60}, "#000000"}, {{60, 60}, "#000000"},
        {{30, 39}, "#000000"}, {{30, 90}, "#000000"}, {{85, 95}, "#00FF00"}, {{85, 30}, "#000000"}};
    for (const auto& [point, hex] : cases)
        EXPECT_THAT(ColorAt(picture, point), IsColor(hex)) << point.x << "," << point.y;
    EXPECT_EQ(flag->Size(), Vector2(100));
}

TEST_F(FlatDrawing, RegroupsByTextureButNeverPastWhatOverlaps) {
    const auto flag = Assets::Require<Sprite>("Flag");
    const auto atlas = Texture::Create(1, 1, ETextureFormat::Coverage);
    atlas->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{255});
    // Cards are 18 wide and 20 apart, so none touches another, but the three layers within a card
    // overlap. The 75 rectangles can therefore be drawn in three calls, one per texture, as long
    // as the layers keep their order.
    const auto cards = [&](DrawList& list) {
        for (int card = 0; card < 25; ++card) {
            const Vector2 corner(card % 5 * 20, card / 5 * 20);
            list.AddRect(nullptr, corner, corner + 18.0f, kWhite);
            list.AddRect(flag->GetTexture(), corner + 2.0f, corner + 16.0f, kWhite);
            list.AddRect(atlas.get(), corner + 6.0f, corner + 12.0f, kGreen);
        }
    };
    EXPECT_THAT(ColorAt(Draw(cards), {89, 89}), IsColor("#00FF00"));
    EXPECT_LE(Shared<Graphics>().LastFrame().drawCalls, 3);

    // The atlas now covers nothing, and the change must reach a texture that has already been
    // drawn. At (89, 91) the last card's own flag shows through: it spans 82 to 96, so it is red
    // above 89.
    atlas->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{0});
    const Pixels covered = Draw([&](DrawList& list) {
        cards(list);
        list.AddRect(flag->GetTexture(), {0, 0}, {40, 100}, kWhite);
        // The style applies to what is added after it: the flags before it keep their red. Pure
        // red turns into 0.299 x 255 = 76, or 4C.
        list.style.grey = true;
        list.AddRect(nullptr, {0, 0}, {5, 5}, kRed);
    });
    EXPECT_THAT(ColorAt(covered, {29, 89}), IsColor("#FF0000"));
    EXPECT_THAT(ColorAt(covered, {89, 91}), IsColor("#FF0000"));
    EXPECT_THAT(ColorAt(covered, {2, 2}), IsColor("#4C4C4C"));
}

TEST_F(FlatDrawing, BadImagesFailWithALoggedErrorAndDrawNothing) {
    EXPECT_FALSE(Assets::Load<Sprite>("Text"));
    // Its PNG signature is enough for loading to succeed, while "Text" is turned away at once. The
    // one error so far is that of "Text"; this one's comes when it is drawn.
    const auto torn = Assets::Require<Sprite>("Torn");
    EXPECT_EQ(harness.Errors().size(), 1u) << "nothing is decoded before it is needed";

    const Pixels picture = Draw([&](DrawList& list) { list.AddRect(torn->GetTexture(), {0, 0}, {100, 100}, kWhite); });
    EXPECT_THAT(ColorAt(picture, {50, 50}), IsColor("#000000"));
    EXPECT_TRUE(harness.Logged("\"Torn\" cannot be decoded"));
    for (const char* download : {"", "<html>404</html>", "\x89PNG\r\n\x1a\n and no more"}) {
        EXPECT_FALSE(Sprite::FromBytes(download));
    }
}

/// The same file, saying that it is 12,000 pixels wide and high: past the cap, and more memory than a decoder may take.
std::string DeclaringAHugeSize(std::string file) {
    // Writes the highest byte first: 12000 is 0x2EE0, so two bytes become 2E E0.
    const auto bigEndian = [&](std::size_t at, std::size_t bytes, std::uint32_t value) {
        for (std::size_t index = 0; index < bytes; ++index)
            file[at + index] = static_cast<char>(value >> (8 * (bytes - 1 - index)));
    };
    if (file.starts_with("\x89PNG")) {
        // The header's width and height, and its checksum after them.
        bigEndian(16, 4, 12000);
        bigEndian(20, 4, 12000);
        // PNG's CRC-32, bit by bit, over the chunk's type and its 13 bytes of data, 12 to 28. It
        // starts from all ones and is stored inverted. With the old checksum the file could be
        // refused as damaged, before its size mattered. The cast keeps a negative char from
        // spreading into the upper bits.
        std::uint32_t crc = 0xFFFFFFFF;
        for (std::size_t at = 12; at < 29; ++at) {
            crc ^= static_cast<std::uint8_t>(file[at]);
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
        }
        bigEndian(29, 4, ~crc);
    } else {
        // A JPEG's frame header: its marker and length, its precision, then its height and width.
        const std::size_t frame = file.find("\xFF\xC0");
        bigEndian(frame + 5, 2, 12000);
        bigEndian(frame + 7, 2, 12000);
    }
    return file;
}

TEST_F(FlatDrawing, AnImageThatDeclaresAHugeSizeIsRefusedBeforeItsMemoryIsTaken) {
    const auto [png, jpeg] = SaveRedOverBlack();
    const std::string huge[] = {DeclaringAHugeSize(Files::Read(png).value()),
                                DeclaringAHugeSize(Files::Read(jpeg).value())};
    for (const std::string& file : huge) {
        // Counted anew for each file, so that each must add exactly one error.
        const std::size_t errors = harness.Errors().size();
        EXPECT_FALSE(Sprite::FromBytes(file)) << file.substr(0, 4);
        ASSERT_EQ(harness.Errors().size(), errors + 1);
        EXPECT_THAT(harness.Errors().back(),
                    testing::EndsWith("cannot be decoded: it is larger than the largest picture allowed, 8192 x 8192"));
    }
    EXPECT_FALSE(harness.Logged("Out of memory")) << "memory was never short";
}

// A decoder that gives up must free what it took: LeakSanitizer, which runs when the tests end, fails them otherwise.
TEST_F(FlatDrawing, PicturesCutShortAtAnyLengthAreRefusedAndLeaveNothingBehind) {
    const auto [png, jpeg] = SaveRedOverBlack();
    // One pixel, losslessly compressed.
    const std::string webp("RIFF\x1a\0\0\0WEBPVP8L\r\0\0\0/\0\0\0\x10\a\x10\x11\x11\x88\x88\xfe\a\0", 34);

    for (const std::string& whole : {Files::Read(png).value(), Files::Read(jpeg).value(), webp}) {
        // Unless the whole file decodes, its shortened versions would say nothing about a decoder
        // stopped midway.
        ASSERT_TRUE(Sprite::FromBytes(whole)) << whole.substr(0, 4);
        for (std::size_t length = 0; length < whole.size(); ++length) Sprite::FromBytes(whole.substr(0, length));
    }
}

// The build bakes SVG into PNG; whatever SVG still comes the game's way is refused in words that say so, before any
// of it is parsed.
TEST_F(FlatDrawing, AnSvgIsRefusedSayingThatTheBuildBakesIt) {
    const std::string styleOfTenMegabytes = "<svg width='8' height='8'><style>.a{fill:" + std::string(10 << 20, ' ') +
                                            "red}</style><rect class='a' width='8' height='8'/></svg>";
    // The last has a byte order mark, an XML declaration, a doctype and a comment before its tag:
    // recognising an SVG takes more than looking at the first bytes.
    const std::string refused[] = {
        std::string(kUnclosedStyle),
        styleOfTenMegabytes,
        "\xEF\xBB\xBF<?xml version='1.0'?>\n<!DOCTYPE svg><!-- drawn by hand -->\n<svg viewBox='0 0 4 2'/>",
    };
    for (const std::string& file : refused) {
        EXPECT_FALSE(Sprite::FromBytes(file, "banner.svg")) << file.substr(0, 60);
        EXPECT_EQ(harness.log.back().text,
                  R"("banner.svg" is an SVG image, which the game does not read: SVG is baked into PNG by the build)");
    }
    // It starts as a WebP does and says "<svg" soon after: it goes to the WebP decoder, never to one of SVG.
    EXPECT_FALSE(Sprite::FromBytes("RIFF\x01\x01\x01\x01WEBPVP8L<svg width='4' height='2'/>", "disguised"));
    // The general message, not the one about SVG, shows that the file was taken for a WebP.
    EXPECT_TRUE(harness.Logged(R"("disguised" cannot be decoded)"));

    EXPECT_THAT([] { Assets::Require<Sprite>("Loose"); },
                testing::ThrowsMessage<AssetError>(testing::AllOf(testing::HasSubstr("images/Loose.svg: an SVG image"),
                                                                  testing::HasSubstr("baked into PNG"))));
    // Beside the PNG baked from it, the SVG is its source and not the image.
    EXPECT_THAT(Assets::Require<Sprite>("Dot")->GetTexture()->GetPixels().At(0, 0), IsColor("#FF0000"));
}

// Sharp means no more than a slight enlargement: each size drawn takes the least dense copy that covers it.
TEST_F(FlatDrawing, APictureIsDrawnFromItsLeastDenseCopyThatIsSharpThere) {
    const auto dot = Assets::Require<Sprite>("Dot");
    // The longer stretch decides. 4.4 on a side of 4 is 1.1 times and passes; 5 is 1.25 times and
    // moves on to 8. Likewise 8.9 on 8 is still fine, while 9 on 8, 1.125 times, takes 16. Beyond
    // the densest copy there is nothing better, so 400 gets 16 too.
    const std::pair<Vector2, int> cases[] = {
        {{0, 0}, 4},    {{4, 4}, 4},  {{4.4f, 4}, 4}, {{2, 2}, 4},      {{5, 5}, 8},
        {{8.9f, 1}, 8}, {{4, 9}, 16}, {{16, 16}, 16}, {{400, 400}, 16},
    };
    for (const auto& [drawnAt, side] : cases) {
        EXPECT_EQ(dot->TextureFor(drawnAt)->GetPixels().width, side) << drawnAt.x << " x " << drawnAt.y;
    }
    EXPECT_EQ(dot->Size(), Vector2(4)) << "it is laid out by its own file";
    EXPECT_THAT(
        ColorAt(Draw([&](DrawList& list) { list.AddRect(dot->TextureFor({50, 50}), {0, 0}, {50, 50}, kWhite); }),
                {25, 25}),
        IsColor("#0000FF"));

    const auto flag = Assets::Require<Sprite>("Flag");
    EXPECT_EQ(flag->TextureFor({400, 400}), flag->GetTexture()) << "a picture without copies is drawn as it is";
    // At 8 x 8 the double copy would be due, but it is no image, so the picture's own file stands
    // in. ElementsAre also requires this to be the only error logged.
    const auto spot = Assets::Require<Sprite>("Spot");
    EXPECT_EQ(spot->TextureFor({8, 8}), spot->GetTexture());
    EXPECT_THAT(harness.Errors(), testing::ElementsAre(testing::AllOf(
                                      testing::HasSubstr(R"(The image "Spot" is drawn without its sharper copy: )"),
                                      testing::HasSubstr("images@2x/Spot.png is not a PNG, JPEG or WebP image"))));
}

TEST_F(FlatDrawing, ScreenshotsAndDownloadsSurviveTheirFileFormats) {
    const auto [png, jpeg] = SaveRedOverBlack();
    for (const std::string& path : {png, jpeg}) {
        const auto sprite = Sprite::FromBytes(Files::Read(path).value());
        ASSERT_TRUE(sprite) << path;
        // Both samples lie 40 rows from the edge between red and black, where JPEG compression
        // could blur the colours.
        EXPECT_THAT(sprite->GetTexture()->GetPixels().At(50, 10), IsColor("#FF0000"));
        EXPECT_THAT(sprite->GetTexture()->GetPixels().At(50, 90), IsColor("#000000"));

        // Drawing takes the pixels away from main memory, so a second device has them decoded again.
        for (int device = 0; device < 2; ++device) {
            // The sprite is captured by value because `paint` keeps this lambda after the loop has
            // moved on.
            const auto paintIt = [sprite](DrawList& list) {
                list.AddRect(sprite->GetTexture(), {0, 0}, {100, 100}, kWhite);
            };
            EXPECT_THAT(Draw(paintIt).At(50, 10), IsColor("#FF0000"));
            Shared<Graphics>().ReleaseDevice();
        }
    }
    // The path treats the PNG file as a folder, so it can never be opened for writing.
    EXPECT_THROW(Shared<Graphics>().SaveScreenshot(png + "/nowhere.png"), std::runtime_error);
}

}  // namespace
