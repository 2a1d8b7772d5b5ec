#include <SDL_image.h>
#include <fmt/format.h>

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
constexpr const char* kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
    <rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#00f"/></svg>)";

class FlatDrawing : public testing::Test, Painter {
protected:
    FlatDrawing() {
        Screen::SetSize(100, 100);
        Shared<Graphics>().AddPainter(*this);
    }

    Pixels Draw(std::function<void(DrawList&)> painting) {
        paint = std::move(painting);
        return Shared<Graphics>().CaptureSettled();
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

    EngineHarness harness{{.assets = {{"images/Flag.svg", kFlag},
                                      {"images/Text.png", "not an image"},
                                      {"images/Torn.png", "\x89PNG\r\n\x1a\n and no more"}}}};

private:
    void PaintWorld(const Camera&, DrawList&) override {}
    void PaintScreen(DrawList& list) override { paint(list); }

    std::function<void(DrawList&)> paint;
};

TEST_F(FlatDrawing, NestedClipsCutPicturesWithoutSquashingThem) {
    const auto flag = Assets::Require<Sprite>("Flag");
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
    EXPECT_EQ(flag->Size(), Vector2(8));
}

TEST_F(FlatDrawing, RegroupsByTextureButNeverPastWhatOverlaps) {
    const auto flag = Assets::Require<Sprite>("Flag");
    const auto atlas = Texture::Create(1, 1, ETextureFormat::Coverage);
    atlas->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{255});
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

    atlas->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{0});
    const Pixels covered = Draw([&](DrawList& list) {
        cards(list);
        list.AddRect(flag->GetTexture(), {0, 0}, {40, 100}, kWhite);
        list.style.grey = true;
        list.AddRect(nullptr, {0, 0}, {5, 5}, kRed);
    });
    EXPECT_THAT(ColorAt(covered, {29, 89}), IsColor("#FF0000"));
    EXPECT_THAT(ColorAt(covered, {89, 91}), IsColor("#FF0000"));
    EXPECT_THAT(ColorAt(covered, {2, 2}), IsColor("#4C4C4C"));
}

TEST_F(FlatDrawing, BadImagesFailWithALoggedErrorAndDrawNothing) {
    EXPECT_FALSE(Assets::Load<Sprite>("Text"));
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
    const auto bigEndian = [&](std::size_t at, std::size_t bytes, std::uint32_t value) {
        for (std::size_t index = 0; index < bytes; ++index)
            file[at + index] = static_cast<char>(value >> (8 * (bytes - 1 - index)));
    };
    if (file.starts_with("\x89PNG")) {
        // The header's width and height, and its checksum after them.
        bigEndian(16, 4, 12000);
        bigEndian(20, 4, 12000);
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
    const std::string huge[] = {R"(<svg width="12000" height="12000"></svg>)",
                                DeclaringAHugeSize(Files::Read(png).value()),
                                DeclaringAHugeSize(Files::Read(jpeg).value())};
    for (const std::string& file : huge) {
        const std::size_t errors = harness.Errors().size();
        EXPECT_FALSE(Sprite::FromBytes(file)) << file.substr(0, 4);
        ASSERT_EQ(harness.Errors().size(), errors + 1);
        EXPECT_THAT(harness.Errors().back(),
                    testing::HasSubstr("is larger than the largest picture allowed, 8192 x 8192"));
    }
    EXPECT_FALSE(harness.Logged("Out of memory")) << "memory was never short";
}

// A decoder that gives up must free what it took: LeakSanitizer, which runs when the tests end, fails them otherwise.
TEST_F(FlatDrawing, PicturesCutShortAtAnyLengthAreRefusedAndLeaveNothingBehind) {
    const auto [png, jpeg] = SaveRedOverBlack();
    // One pixel, losslessly compressed.
    const std::string webp("RIFF\x1a\0\0\0WEBPVP8L\r\0\0\0/\0\0\0\x10\a\x10\x11\x11\x88\x88\xfe\a\0", 34);

    for (const std::string& whole : {std::string(kFlag), Files::Read(png).value(), Files::Read(jpeg).value(), webp}) {
        ASSERT_TRUE(Sprite::FromBytes(whole)) << whole.substr(0, 4);
        for (std::size_t length = 0; length < whole.size(); ++length) {
            if (const auto cut = Sprite::FromBytes(whole.substr(0, length))) cut->GetTexture()->AwaitPixels();
        }
    }
    // Up to the end of its opening tag, an SVG has no size; after it, the shapes it has so far are drawn.
    EXPECT_FALSE(Sprite::FromBytes(std::string(kFlag).substr(0, std::string_view(kFlag).find('>'))));
    const auto halfFlag = Sprite::FromBytes(std::string(kFlag).substr(0, std::string_view(kFlag).find("<rect y")));
    ASSERT_TRUE(halfFlag);
    EXPECT_THAT(halfFlag->GetTexture()->GetPixels().At(4, 1), IsColor("#FF0000"));
}

// Whether an SVG has a size is its decoder's to say; when it has none, what the decoder parsed is given back, or
// LeakSanitizer fails the tests when they end.
TEST_F(FlatDrawing, AnSvgIsDrawnAtTheSizeItsDecoderFindsOrRefusedWithoutALeak) {
    const std::pair<const char*, Vector2> cases[] = {
        {R"(<svg width="4" height="2"></svg>)", {4, 2}},
        {R"(<svg viewBox="0 0 4 2"></svg>)", {4, 2}},
        {R"(<svg viewBox="0,0,4,2" width="100%" height="100%"></svg>)", {4, 2}},
        {R"(<svg width="4mm" height="2pt"></svg>)", {16, 3}},
        {R"(<svg width="0" height="0" viewBox="0 0 4 2"/>)", {4, 2}},
        {R"(<svg width="4" height="2" x=">"></svg>)", {4, 2}},
        {R"(<svg><rect width="10" height="6"/></svg>)", {10, 6}},
        {R"(<svg><rect x="2" y="1" width="10" height="6"/></svg>)", {10, 6}},
        {R"(<svg width="4" height="4"><defs /><svg width="0" height="0"></svg></svg>)", {0, 0}},
        {R"(<svg width="4" height="2em"></svg>)", {0, 0}},
        {R"(<svg></svg>)", {0, 0}},
        {R"(<svg width="4"></svg>)", {0, 0}},
        {R"(<svg width="-4" height="2"></svg>)", {0, 0}},
        {R"(<svg viewBox=" 0 0 4 2"></svg>)", {0, 0}},
        {R"(<svg width="100%" height="100%"></svg>)", {0, 0}},
        {R"(<svg:svg width="4" height="2"></svg:svg>)", {0, 0}},
        {R"(<svg><defs><svg width="4" height="2"/></defs></svg>)", {0, 0}},
        {R"(<svg width="4" height="2"><svg width="-1" height="2"/></svg>)", {0, 0}},
    };
    for (const auto& [file, size] : cases) {
        const auto sprite = Sprite::FromBytes(file);
        EXPECT_EQ(sprite ? sprite->Size() : Vector2(0), size) << file;
    }
    EXPECT_TRUE(harness.Logged("\"download\" cannot be decoded"));
}

// As icon themes write them, with spaces after the last rule: the decoder reads a byte or two past the end of such a
// rule's text, and finds zeros there that are its own.
TEST_F(FlatDrawing, AnSvgStyleSheetColoursItsShapes) {
    const auto sprite = Sprite::FromBytes(R"(<svg width="4" height="2"><style>
        .Warm { fill:#f00; }
        .Cold { fill:#00f; }
      </style><rect class="Warm" width="2" height="2"/><rect class="Cold" x="2" width="2" height="2"/></svg>)");
    ASSERT_TRUE(sprite);
    EXPECT_THAT(sprite->GetTexture()->GetPixels().At(0, 1), IsColor("#FF0000"));
    EXPECT_THAT(sprite->GetTexture()->GetPixels().At(3, 1), IsColor("#0000FF"));
}

// Each would hold the frame for seconds, or for good: a dash shorter than the rounding of its line never ends.
TEST_F(FlatDrawing, AnSvgThatWouldTakeTooLongToDrawIsRefusedBeforeItIsParsed) {
    const std::pair<std::string, const char*> refused[] = {
        {ZigzagSvg(20000, kFilledSvgPath), "too intricate to draw within a frame"},
        {ZigzagSvg(1300, kStrokedSvgPath), "the largest with 2606 numbers"},
        {DotsSvg(5200), "its 5201 elements"},
        {R"(<svg width="64" height="64"><path d="M60 0 L64 64" stroke="#000" stroke-dasharray="0.000002"/></svg>)",
         "has dashed lines"},
        {R"(<svg width="8" height="8"><path d="M0 0 L8 8" style="stroke:#000; stroke-dasharray : 1 1"/></svg>)",
         "has dashed lines"},
        {R"(<svg width="8" height="8"><style>.a{stroke-dasharray:1}</style><path class="a" d="M0 0 L8 8"/></svg>)",
         "has dashed lines"},
    };
    for (const auto& [file, reason] : refused) {
        const std::size_t errors = harness.Errors().size();
        EXPECT_FALSE(Sprite::FromBytes(file)) << file.substr(0, 80);
        ASSERT_EQ(harness.Errors().size(), errors + 1);
        EXPECT_THAT(harness.Errors().back(), testing::HasSubstr(reason));
    }
    const std::string drawn[] = {
        ZigzagSvg(1200, kStrokedSvgPath),
        DotsSvg(5000),
        R"(<svg width="8" height="8"><path d="M0 0 L8 8" stroke="#000" stroke-dasharray="none"/></svg>)",
    };
    for (const std::string& file : drawn) EXPECT_TRUE(Sprite::FromBytes(file)) << file.substr(0, 80);
}

// Drawn large, a picture costs more with its rows and its pixels: past what fits a frame it is drawn softer, keeping
// its shape, the first time at its own size as every time after.
TEST_F(FlatDrawing, AnSvgIsNeverRasterisedLargerThanAFrameCanDraw) {
    const auto plain = [](int width, int height) {
        return fmt::format(R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="#f00"/></svg>)", width,
                           height);
    };
    struct Case {
        std::string file;
        Vector2 drawnAt;
        int leastSide;
        int mostSide;
    };
    const Case cases[] = {
        // Its own size is the first raster, unless that is past what a frame can draw.
        {plain(4096, 4096), {0, 0}, 1024, 2048},
        {plain(4096, 1024), {0, 0}, 1024, 2048},
        {plain(640, 480), {0, 0}, 640, 640},
        // Sharpened as far as a frame allows.
        {plain(64, 64), {4096, 4096}, 1024, 2048},
        {plain(64, 64), {512, 512}, 512, 700},
        {ZigzagSvg(1200, kStrokedSvgPath), {1024, 1024}, 64, 160},
        {ZigzagSvg(300, kStrokedSvgPath), {1024, 1024}, 1024, 1400},
    };
    for (const auto& [file, drawnAt, leastSide, mostSide] : cases) {
        const auto sprite = Sprite::FromBytes(file);
        ASSERT_TRUE(sprite) << file.substr(0, 60);
        const Vector2 size = sprite->Size();
        const Pixels& raster = sprite->TextureFor(drawnAt)->GetPixels();
        const int side = std::max(raster.width, raster.height);
        EXPECT_GE(side, leastSide) << file.substr(0, 60);
        EXPECT_LE(side, mostSide) << file.substr(0, 60);
        EXPECT_NEAR(raster.width * size.y, raster.height * size.x, std::max(size.x, size.y)) << file.substr(0, 60);
    }
    EXPECT_TRUE(harness.Logged("is larger than can be drawn within a frame: it is drawn within"));
}

TEST_F(FlatDrawing, ScreenshotsAndDownloadsSurviveTheirFileFormats) {
    const auto [png, jpeg] = SaveRedOverBlack();
    for (const std::string& path : {png, jpeg}) {
        const auto sprite = Sprite::FromBytes(Files::Read(path).value());
        ASSERT_TRUE(sprite) << path;
        EXPECT_THAT(sprite->GetTexture()->AwaitPixels().At(50, 10), IsColor("#FF0000"));
        EXPECT_THAT(sprite->GetTexture()->AwaitPixels().At(50, 90), IsColor("#000000"));

        // Drawing takes the pixels away from main memory, so a second device has them decoded again.
        for (int device = 0; device < 2; ++device) {
            const auto paintIt = [sprite](DrawList& list) {
                list.AddRect(sprite->GetTexture(), {0, 0}, {100, 100}, kWhite);
            };
            EXPECT_THAT(Draw(paintIt).At(50, 10), IsColor("#FF0000"));
            Shared<Graphics>().ReleaseDevice();
        }
    }
    EXPECT_THROW(Shared<Graphics>().SaveScreenshot(png + "/nowhere.png"), std::runtime_error);
}

}  // namespace
