/*
 * Feeds generated picture files through sprites, textures and models, then checks the pixels on
 * the screen, the number of decodes, the bytes copied to the device and the errors logged. The
 * first fixture paints a sprite straight onto the screen through a painter of its own; the second
 * builds a model file around the pictures and looks at it through a camera. A picture passes
 * through three stages that the tests tell apart: its header is read when the sprite is made, its
 * pixels are decoded later, and the result is copied to the device over one or more frames.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/render/ModelFiles.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Sprite.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/PictureFiles.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

// Packed as red, green, blue, alpha from the highest byte to the lowest, so both are opaque.
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;

/// Draws what a test paints over the screen, which is 100 x 100.
class PictureDecoding : public testing::Test, Painter {
protected:
    // The harness is a member and so is already built when this body runs; the screen and the
    // graphics reached here belong to its application.
    PictureDecoding() {
        Screen::SetSize(100, 100);
        Shared<Graphics>().AddPainter(*this);
    }

    /// The texture drawn over the whole screen, from a picture of this size.
    void PaintOver(const Sprite& sprite, Vector2 drawnAt = {100, 100}) {
        // Holds the sprite by reference, so the sprite must outlive the last frame that is drawn.
        // `drawnAt` only picks the size that is asked of the texture: the rectangle covers the
        // screen whatever it is.
        paint = [&sprite, drawnAt](DrawList& list) {
            list.AddRect(sprite.TextureFor(drawnAt), {0, 0}, {100, 100}, kWhite);
        };
    }
    static PictureDecoder& Decoder() { return Shared<PictureDecoder>(); }

    EngineHarness harness;
    std::function<void(DrawList&)> paint;

private:
    void PaintWorld(const Camera&, DrawList&) override {}
    void PaintScreen(DrawList& list) override {
        // Empty until a test sets it, and a frame drawn before that paints nothing.
        if (paint) paint(list);
    }
};

// Each scan of a progressive JPEG is another pass over the whole picture: a few hundred kilobytes can hold thousands.
TEST_F(PictureDecoding, AProgressiveJpegIsRefusedPastItsScansAndTheGameGoesOn) {
    const Pixels halves = PictureFiles::Halves(64, 64, kRed, kBlue);
    // The limit is inclusive: 100 scans are drawn and 101 are refused.
    const std::pair<int, bool> cases[] = {{4, true}, {100, true}, {101, false}, {2000, false}};
    for (const auto& [scans, drawn] : cases) {
        const std::string name = fmt::format("{} scans", scans);
        const auto sprite = Sprite::FromBytes(PictureFiles::ProgressiveJpeg(halves, scans), name);
        // Even a refused file yields a sprite. The refusal comes with the pixels, which are then
        // empty, so callers cannot take a valid sprite as proof of a readable picture.
        ASSERT_TRUE(sprite) << name;
        const Pixels& pixels = sprite->GetTexture()->AwaitPixels();
        EXPECT_EQ(!pixels.bytes.empty(), drawn) << name;
        if (drawn) {
            EXPECT_THAT(pixels.At(8, 32), IsColor("#FF0000")) << name;
            continue;
        }
        EXPECT_THAT(harness.Errors().back(),
                    HasSubstr(fmt::format("The image \"{}\" is refused: it is a progressive JPEG of more than "
                                          "100 scans",
                                          name)));
        EXPECT_EQ(sprite->GetTexture()->Refusal(), "is refused: it is a progressive JPEG of more than 100 scans");
    }
    // One error for 101 scans and one for 2000; the two accepted files logged none.
    EXPECT_EQ(harness.Errors().size(), 2u);

    // What fails on a decoder's thread is logged on the main thread, and the frames go on.
    const auto torn = Sprite::FromBytes(PictureFiles::PngHeader(64, 64), "Torn");
    // The header alone is enough to make the sprite; decoding fails afterwards for want of pixel
    // data.
    ASSERT_TRUE(torn);
    PaintOver(*torn);
    EXPECT_THAT(ColorAt(Shared<Graphics>().CaptureSettled(), {50, 50}), IsColor("#000000"));
    EXPECT_THAT(harness.Errors().back(), HasSubstr("The image \"Torn\" cannot be decoded: "));
    harness.Frames(3);
    // The torn picture is still painted in these frames, yet its failure stays a single third
    // error instead of one for each frame.
    EXPECT_EQ(harness.Errors().size(), 3u);
}

TEST_F(PictureDecoding, APictureIsDecodedAndCopiedNoLargerThanItIsDrawn) {
    const auto wide = Sprite::FromBytes(PictureFiles::Png(PictureFiles::Halves(1600, 800, kRed, kBlue)), "Wide");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Size(), Vector2(1600, 800)) << "as the file says, before it is decoded";

    // Decoded for 100 x 50 although the file holds 1600 x 800. Each smaller copy halves both
    // sides, rounding down but never below 1, which gives 6644 pixels or 26576 bytes in the sum
    // below.
    PaintOver(*wide, {100, 50});
    const Pixels screen = Shared<Graphics>().CaptureSettled();
    EXPECT_THAT(ColorAt(screen, {20, 50}), IsColor("#FF0000"));
    EXPECT_THAT(ColorAt(screen, {80, 50}), IsColor("#0000FF"));
    // With its smaller copies, a third more.
    EXPECT_EQ(Shared<Graphics>().LastFrame().copiedBytes,
              std::size_t{4} * (100 * 50 + 50 * 25 + 25 * 12 + 12 * 6 + 6 * 3 + 3 * 1 + 1 * 1));
    Shared<Graphics>().Capture();
    EXPECT_EQ(Shared<Graphics>().LastFrame().copiedBytes, 0u) << "copied once";
    EXPECT_EQ(Decoder().DecodeCount(), 1);

    // Drawn larger, it is decoded again, at the larger size.
    PaintOver(*wide, {400, 200});
    EXPECT_THAT(ColorAt(Shared<Graphics>().CaptureSettled(), {80, 50}), IsColor("#0000FF"));
    EXPECT_EQ(Decoder().DecodeCount(), 2);

    // Drawn in the world, with no size on the screen, a texture is held to its longest side.
    const auto tall = Sprite::FromBytes(PictureFiles::Png(PictureFiles::Plain(64, 4096, kRed)), "Tall");
    ASSERT_TRUE(tall);
    // Asked for directly, without TextureFor, so no drawn size is known. The sides are halved
    // together, 64 x 4096 to 32 x 2048, which keeps the shape.
    const Pixels& texture = tall->GetTexture()->AwaitPixels();
    EXPECT_EQ(texture.width, 32);
    EXPECT_EQ(texture.height, Texture::kLongestTextureSide);
}

TEST_F(PictureDecoding, ALargePictureIsCopiedAFewRowsAFrameAndShownWhole) {
    const auto large = Sprite::FromBytes(PictureFiles::Png(PictureFiles::Plain(2048, 2048, kBlue)), "Large");
    ASSERT_TRUE(large);
    PaintOver(*large, {2048, 2048});
    // Decoding is finished first, so that the frames counted below are spent on copying alone.
    large->GetTexture()->AwaitPixels();

    std::size_t whole = 0;
    // Sums the picture and its smaller copies down to 1 x 1, at 4 bytes a pixel: 22369620 bytes.
    // The loop ends because 1 / 2 is 0.
    for (std::size_t side = 2048; side >= 1; side /= 2) whole += 4 * side * side;
    std::size_t copied = 0;
    int frames = 0;
    // The bound of 100 frames ends the loop if copying ever stalls; the sum checked after it then
    // fails instead of the test hanging.
    for (; copied < whole && frames < 100; ++frames) {
        const Pixels screen = Shared<Graphics>().Capture();
        const std::size_t bytes = Shared<Graphics>().LastFrame().copiedBytes;
        // A frame may copy at most a quarter of the full-size level, 4194304 bytes, so the whole
        // needs at least six frames.
        EXPECT_LE(bytes, std::size_t{4} * 2048 * 2048 / 4) << frames;
        // Added before the color is checked, because the frame that copies the last bytes already
        // shows the picture.
        copied += bytes;
        // Until it is whole, the copy being made is not drawn.
        EXPECT_THAT(ColorAt(screen, {50, 50}), IsColor(copied < whole ? "#000000" : "#0000FF")) << frames;
    }
    EXPECT_EQ(copied, whole);
    EXPECT_GE(frames, 4);
}

// Drawn without blending as it hides what lies behind, but only once the device has all of it.
TEST_F(PictureDecoding, AnOpaquePictureStillBeingCopiedShowsWhatLiesBehindIt) {
    const auto large = Sprite::FromBytes(PictureFiles::Png(PictureFiles::Plain(2048, 2048, kBlue)), "Large");
    ASSERT_TRUE(large);
    large->GetTexture()->AwaitPixels();
    ASSERT_TRUE(large->GetTexture()->IsOpaque());
    // Red is painted first and the picture over it as solid. If the picture were drawn solid
    // before its copy is complete, the red would be lost; it has to show until then. The style
    // belongs to the list and applies to what is added after it, so it is set back.
    paint = [&large](DrawList& list) {
        list.AddRect(nullptr, {0, 0}, {100, 100}, Color(1, 0, 0, 1));
        list.style.solid = true;
        list.AddRect(large->TextureFor({2048, 2048}), {0, 0}, {100, 100}, kWhite);
        list.style.solid = false;
    };
    int copying = 0;
    for (; copying < 100; ++copying) {
        const Color shown = ColorAt(Shared<Graphics>().Capture(), {50, 50});
        // Value tests the matcher without recording a failure, as a color other than blue is
        // expected while copying goes on.
        if (testing::Value(shown, IsColor("#0000FF"))) break;
        EXPECT_THAT(shown, IsColor("#FF0000")) << copying;
    }
    // At least four frames show red, so the wait was really seen, and fewer than 100 means that
    // the picture did arrive.
    EXPECT_GE(copying, 4);
    EXPECT_LT(copying, 100);
}

/// A model of `pictures` parts, each painted with its own image: `files[i % files.size()]`.
std::string PaintedModel(const std::vector<std::string>& files, int pictures) {
    using nlohmann::json;
    // The base is itself a JSON Patch, an array of operations, and the lists built here are
    // appended to it as further ones, so they take effect after those already there.
    json patch = json::parse(ModelFiles::kStillAndPainted);
    json primitives = json::array(), materials = json::array(), textures = json::array(), images = json::array();
    for (int index = 0; index < pictures; ++index) {
        // Index i links primitive, material, texture and image one to one, while the primitives
        // share the same positions. Repeated files still become separate images with equal bytes,
        // so sharing them has to be found from their content.
        primitives.push_back({{"attributes", {{"POSITION", 0}}}, {"material", index}});
        materials.push_back({{"pbrMetallicRoughness", {{"baseColorTexture", {{"index", index}}}}},
                             {"extensions", {{"KHR_materials_unlit", json::object()}}}});
        textures.push_back({{"source", index}});
        images.push_back({{"uri", ModelFiles::DataUri("image/png", files[index % files.size()])}});
    }
    patch.push_back({{"op", "replace"}, {"path", "/meshes/0/primitives"}, {"value", primitives}});
    patch.push_back({{"op", "replace"}, {"path", "/materials"}, {"value", materials}});
    patch.push_back({{"op", "replace"}, {"path", "/textures"}, {"value", textures}});
    // "add" also creates a member that is absent, whereas "replace" needs its target to exist.
    patch.push_back({{"op", "add"}, {"path", "/images"}, {"value", images}});
    return ModelFiles::Glb(patch.dump().c_str());
}

class ModelPictures : public testing::Test {
protected:
    void Show(std::string glb) {
        // The assets are fixed when a harness is built, so each call builds a new one. emplace
        // destroys the former harness first, and with it the nodes and models of the previous
        // case.
        harness.emplace(
            HarnessOptions{.assets = {{"models/Probe.glb", std::move(glb)}, {"templates/Set.json", R"({"children": {
            "Camera": {"position": [0, 0, 10], "rotation": [0, 180, 0], "Camera": {"fieldOfView": 90}},
            "Probe": {"ModelRenderer": {"model": "Probe"}}}})"}}});
        Screen::SetSize(100, 100);
        EngineHarness::Spawn("Set");
        screen = Shared<Graphics>().CaptureSettled();
    }

    std::optional<EngineHarness> harness;
    Pixels screen;
};

TEST_F(ModelPictures, OneFileThatAModelNamesEightTimesIsDecodedOnce) {
    Show(PaintedModel({ModelFiles::kRedPng}, 8));
    EXPECT_THAT(ColorAt(screen, Camera::Main()->WorldToScreenPoint({2, 5, 0})), IsColor("#FF0000"));
    // The model holds eight images with the same bytes, and they come to one decode.
    EXPECT_EQ(Shared<PictureDecoder>().DecodeCount(), 1);
    EXPECT_THAT(harness->Errors(), testing::IsEmpty());
}

// A battle reads its models on workers, each of which sees only its own file, and may read one on the frame.
TEST(ModelPicturesOfABattle, OneFileThatSeveralModelsNameIsDecodedOnceAndKeepsEachModelsName) {
    EngineHarness harness({.assets = {{"models/A.glb", PaintedModel({ModelFiles::kRedPng}, 1)},
                                      {"models/B.glb", PaintedModel({ModelFiles::kRedPng}, 2)},
                                      {"models/C.glb", PaintedModel({ModelFiles::kRedPng}, 3)},
                                      {"templates/Set.json", R"({"children": {
            "Camera": {"position": [0, 0, 10], "rotation": [0, 180, 0], "Camera": {"fieldOfView": 90}},
            "A": {"position": [-4, 0, 0], "ModelRenderer": {"model": "A"}},
            "B": {"position": [4, 0, 0], "ModelRenderer": {"model": "B"}}}})"}},
                           .predictable = false});
    Screen::SetSize(100, 100);
    harness.Await(Assets::RequireAsync<Node>("Set"));
    EngineHarness::Spawn("Set");
    const Pixels screen = Shared<Graphics>().CaptureSettled();
    // A stands at x -4 and B at 4, so -2 and 6 are the same spot, 2 to the side of each model's
    // origin.
    EXPECT_THAT(ColorAt(screen, Camera::Main()->WorldToScreenPoint({-2, 5, 0})), IsColor("#FF0000"));
    EXPECT_THAT(ColorAt(screen, Camera::Main()->WorldToScreenPoint({6, 5, 0})), IsColor("#FF0000"));

    const Texture* shared = Assets::Require<Model>("A")->parts.at(0).material.texture->GetTexture();
    // C is not in the set, so it is first required here. Its parts must still find the texture
    // that A uses, while each sprite is named after its own model.
    for (const std::string address : {"A", "B", "C"}) {
        for (const Model::Part& part : Assets::Require<Model>(address)->parts) {
            const Sprite& sprite = *part.material.texture;
            EXPECT_EQ(sprite.GetTexture(), shared) << address;
            EXPECT_THAT(sprite.name, testing::EndsWith(" in " + address));
        }
    }
    // Gives a picture that C might have queued the chance to be decoded before the count is read.
    Shared<Graphics>().CaptureSettled();
    EXPECT_EQ(Shared<PictureDecoder>().DecodeCount(), 1);
    EXPECT_THAT(harness.Errors(), testing::IsEmpty());
}

// Each declares the largest size, and none holds pixels: what they would take is counted from their headers alone.
TEST_F(ModelPictures, AModelWhosePicturesPassTheirBudgetIsRefusedNamingThePicture) {
    // The budget of 134217728 is 2 * 8192 * 8192. The first two take 67108864 + 67100672 =
    // 134209536 and fit; the third passes it and is the one named, as "image 2" counts from 0. The
    // sizes differ slightly so that the files do: equal files would be counted once, which is what
    // the case of eight relies on.
    const std::vector<std::string> large = {PictureFiles::PngHeader(8192, 8192), PictureFiles::PngHeader(8192, 8191),
                                            PictureFiles::PngHeader(8191, 8192)};
    const std::pair<int, bool> cases[] = {{2, true}, {8, true}, {3, false}};
    for (const auto& [pictures, drawn] : cases) {
        // Two of the three, named four times each, are within the budget.
        const std::string model =
            PaintedModel(pictures == 8 ? std::vector(large.begin(), large.begin() + 2) : large, pictures);
        const auto refusal =
            HasSubstr("the picture \"image 2\" is past the 134217728 pixels that a model's pictures may have together");
        if (drawn) {
            Show(model);
            // Other errors are allowed, since a picture that is only a header cannot be decoded.
            // What matters is that the budget was not the reason.
            EXPECT_THAT(harness->Errors(), testing::Not(testing::Contains(refusal))) << pictures;
        } else {
            EXPECT_THAT([&] { Show(model); }, testing::ThrowsMessage<AssetError>(refusal));
        }
    }
}

}  // namespace
