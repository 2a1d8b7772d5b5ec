/*
 * Draws small models and reads the colour at chosen points of the captured frame, to check how a
 * model's place, pose and texture come out. The fixture writes the model's files and a template,
 * starts an engine on them and spawns the node that shows the model; its tests then move the pose
 * or swap the files and look again. The last test draws nothing: it follows models that load in
 * the background, and compares them with those read on the frame.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelFiles.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Registration.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/PictureFiles.h"

namespace {

using namespace Engine;
using namespace ModelFiles;

// A pose source that the test steers by hand: a component whose pose depends on nothing but the
// time that it was given.
struct ClipPoser : Component, PoseSource {
    void WritePose(const Model& model, std::span<BonePose> pose) override {
        // The clip is used without a check, so this suits models that have a clip named "Reach".
        model.FindClip("Reach")->Sample(seconds, pose);
    }
    // The time in the clip. It is read whenever a pose is written, so setting it is enough to
    // change the next capture.
    float seconds = 0;
};
ENGINE_COMPONENT(ClipPoser);

// The camera stands 10 units from the origin, turned to face it, with a field of view of 90
// degrees. It sees 10 * tan(45°) = 10 units to each side, so on the 200 by 200 screen a unit at z
// = 0 is 10 pixels.
class ModelDrawing : public testing::Test {
protected:
    void Show(const std::string& glb) { Show({{"models/Probe.glb", glb}}); }

    // Takes the list by value because it adds the template to it. The template names the model
    // "Probe", so one of the files must be that model.
    void Show(std::vector<std::pair<std::string, std::string>> files) {
        files.emplace_back("templates/Set.json", R"({"children": {
            "Camera": {"position": [0, 0, 10], "rotation": [0, 180, 0], "Camera": {"fieldOfView": 90}},
            "Probe": {"ModelRenderer": {"model": "Probe"}}}})");
        // Replaces the engine of an earlier call, so a test may call Show again and have its files
        // loaded anew. What was taken from the old one no longer counts, which is why probe is set
        // again below.
        harness.emplace(HarnessOptions{.assets = std::move(files)});
        Screen::SetSize(200, 200);
        probe = EngineHarness::Spawn("Set")->Find("Probe");
    }
    // Takes a point of the world and asks the camera for its pixel, so the tests can speak in the
    // model's units. It uses the settled capture; the test of pictures that are not ready calls
    // Capture itself to see the frames in between.
    static Color At(float x, float y = 0) {
        return ColorAt(Shared<Graphics>().CaptureSettled(), Camera::Main()->WorldToScreenPoint({x, y, 0}));
    }

    std::optional<EngineHarness> harness;
    Ref<Node> probe;
};

TEST_F(ModelDrawing, ASkinnedModelIsMirroredAndFollowsItsPose) {
    Show(Glb());
    // Green at -3 and background at 3 tell the mirrored model from an unmirrored one, which a
    // shape lying evenly about the middle could not.
    EXPECT_THAT(At(-3), IsColor("#008000"));
    EXPECT_THAT(At(3), IsColor("#000000"));
    EXPECT_THAT(At(-5), IsColor("#000000"));

    const auto poser = probe->AddComponent<ClipPoser>();
    probe->GetComponent<ModelRenderer>()->SetPoseSource(poser);
    poser->seconds = 1;
    EXPECT_THAT(At(-5), IsColor("#008000"));
    EXPECT_THAT(At(-6.5f), IsColor("#000000"));
    // A time far beyond the one before: the model now covers -6.5, which it did not reach at 1
    // second.
    poser->seconds = 99;
    EXPECT_THAT(At(-6.5f), IsColor("#008000"));
}

TEST_F(ModelDrawing, AStaticModelTakesItsNodesTransformsAndItsTexture) {
    // Despite the variable's name this is a list of patch operations. Another is appended to add
    // the picture, and Glb applies the whole list.
    auto glb = nlohmann::json::parse(kStillAndPainted);
    glb.push_back({{"op", "add"}, {"path", "/images"}, {"value", {{{"uri", DataUri("image/png", kRedPng)}}}}});
    // The same model in three forms: packed in a .glb, spread over files, and with its data inside
    // the text. In the second the URI has "%20" where the file's name has a space, so it must be
    // decoded before the file is looked for.
    const std::vector<std::vector<std::pair<std::string, std::string>>> forms = {
        {{"models/Probe.glb", Glb(glb.dump().c_str())}},
        // As most tools write it: the numbers and the picture beside the description, the numbers under its name.
        {{"models/Probe.gltf", PaintedGltf("Probe.bin", "Skins/Probe%20Red.png")},
         {"models/Probe.bin", Binary()},
         {"models/Skins/Probe Red.png", kRedPng}},
        {{"models/Probe.gltf",
          PaintedGltf(DataUri("application/gltf-buffer", Binary()), DataUri("image/png", kRedPng))}},
    };
    for (const auto& files : forms) {
        SCOPED_TRACE(files.front().first);
        Show(files);
        EXPECT_THAT(At(2, 5), IsColor("#FF0000"));
        EXPECT_THAT(At(-2, 5), IsColor("#000000"));
        // The files beside a model belong to it, and are not models of their own.
        EXPECT_THAT(Assets::List("models"),
                    testing::AllOf(testing::Contains("Probe"), testing::Not(testing::Contains("Skins/Probe Red"))));
        EXPECT_THAT(harness->Errors(), testing::IsEmpty());
    }
}

TEST_F(ModelDrawing, APictureThatCannotBeDecodedIsLoggedUnderItsOwnName) {
    const std::string cutShort = kRedPng.substr(0, 40);
    // The name in the log comes from the picture's URI when it is a file, and from the image's own
    // name when the data is embedded and has no path to show.
    const std::pair<std::string, std::string> cases[] = {
        {PaintedGltf("Probe.bin", "Skins/Cut.png"), R"("Skins/Cut.png in Probe")"},
        {PaintedGltf("Probe.bin", DataUri("image/png", cutShort),
                     R"([{"op": "add", "path": "/images/0/name", "value": "Rust"}])"),
         R"("Rust in Probe")"},
    };
    for (const auto& [description, name] : cases) {
        Show({{"models/Probe.gltf", description}, {"models/Probe.bin", Binary()}, {"models/Skins/Cut.png", cutShort}});
        // Drawn for its effect, and the colour is dropped. The model itself loads; the error
        // belongs to the decoding of its picture.
        At(0);
        EXPECT_THAT(harness->Errors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(name),
                                                                           testing::HasSubstr("cannot be decoded"))));
    }
}

// An enemy that comes on in the middle of a battle brings a picture that takes some frames to be decoded and copied to
// the device. Meanwhile its model shows its own colour, which the picture only tints; so does one whose picture is
// refused. Never black.
TEST_F(ModelDrawing, AModelWhosePictureIsNotReadyShowsItsOwnColour) {
    const auto painted = [](const std::string& png) {
        return std::vector<std::pair<std::string, std::string>>{
            {"models/Probe.gltf",
             PaintedGltf(DataUri("application/gltf-buffer", Binary()), DataUri("image/png", png))}};
    };
    // At 2048 by 2048 with 4 bytes a pixel the picture takes 16 MB, large enough for the copying
    // to spread over several frames.
    Show(painted(PictureFiles::Png(PictureFiles::Plain(2048, 2048, 0xFF0000FF))));
    const Vector2 point = Camera::Main()->WorldToScreenPoint({2, 5, 0});
    EXPECT_THAT(ColorAt(Shared<Graphics>().Capture(), point), IsColor("#FFFFFF")) << "while it is decoded";
    // Waits for the decoding alone, so that the white frames counted below belong to the copying.
    probe->GetComponent<ModelRenderer>()->GetModel()->parts.at(0).material.texture->GetTexture()->AwaitPixels();
    int copying = 0;
    // The bound ends the loop if the picture never appears. The count then reaches 100, and the
    // check below it fails.
    for (; copying < 100; ++copying) {
        const Color shown = ColorAt(Shared<Graphics>().Capture(), point);
        if (testing::Value(shown, IsColor("#FF0000"))) break;
        EXPECT_THAT(shown, IsColor("#FFFFFF")) << "while it is copied, frame " << copying;
    }
    // At least four frames passed before the red one, so the stage between was really seen and not
    // skipped.
    EXPECT_GE(copying, 4);
    EXPECT_LT(copying, 100);

    Show(painted(kRedPng.substr(0, 40)));
    // White even in a settled capture: a refused picture leaves the model's own colour for good.
    EXPECT_THAT(At(2, 5), IsColor("#FFFFFF"));
    EXPECT_THAT(harness->Errors(), testing::ElementsAre(testing::HasSubstr("cannot be decoded")));
}

TEST(ModelLoading, ATemplatesModelsAreReadOnAWorkerWhileTheFramesGoOn) {
    EngineHarness harness({.assets = {{"models/Probe.glb", Glb()},
                                      {"models/Other.glb", Glb()},
                                      {"models/Broken.glb", "glTF"},
                                      {"templates/Base.json", R"({"ModelRenderer": {"model": "Probe"}})"},
                                      {"templates/Set.json", R"({"extends": "Base", "children": {
                                          "Other": {"ModelRenderer": {"model": "Other"}}}})"}},
                           .predictable = false});
    // Asks whether the model is held already, without loading it as Require would.
    const auto loaded = [](std::string_view address) { return Detail::IsAssetLoaded(typeid(Model), address); };

    // The set names "Other" itself and gets "Probe" from the template that it extends, so both
    // must be found before the node can be made.
    const Task<Ref<Node>> set = Assets::RequireAsync<Node>("Set");
    // A model is taken from its worker by a frame, and never sooner.
    EXPECT_FALSE(set.IsDone());
    EXPECT_FALSE(loaded("Probe") || loaded("Other"));
    const Ref<Node> made = harness.Await(set);
    EXPECT_TRUE(loaded("Probe") && loaded("Other"));
    // The pointers are compared, so the node must share the very model that Require returns and
    // not a second reading of it.
    EXPECT_EQ(made->GetComponent<ModelRenderer>()->GetModel(), Assets::Require<Model>("Probe"));
    EXPECT_EQ(made->Find("Other")->GetComponent<ModelRenderer>()->GetModel(), Assets::Require<Model>("Other"));

    // One file is loaded once, however many wait for it; a failure is kept as it is when read on the frame.
    harness.Restart();
    const Task<std::shared_ptr<Model>> first = Assets::RequireAsync<Model>("Probe");
    const Task<std::shared_ptr<Model>> second = Assets::RequireAsync<Model>("Probe");
    // A reading on the frame meanwhile waits for the same load.
    const std::shared_ptr<Model> now = Assets::Require<Model>("Probe");
    // Both tasks give the same pointer as the reading on the frame, which shows that the three
    // requests led to one model.
    EXPECT_EQ(harness.Await(first), now);
    EXPECT_EQ(harness.Await(second), now);
    const Task<std::shared_ptr<Model>> broken = Assets::RequireAsync<Model>("Broken");
    EXPECT_THAT([&] { harness.Await(broken); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Broken.glb: not a valid .glb file")));
    // The second request fails with the same message as the awaited one, so a caller sees the same
    // cause whichever way it asks.
    EXPECT_THAT([] { Assets::Require<Model>("Broken"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Broken.glb: not a valid .glb file")));
}

}  // namespace
