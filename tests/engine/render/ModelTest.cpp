#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Registration.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;

/// The numbers of the model below.
std::string Binary() {
    const std::vector<float> numbers{
        0, -2, 0, 4, 0,   0,   0, 2, 0,                                                // Positions
        1, 0,  0, 0, 0.5, 0.5, 0, 0, 1, 0, 0, 0,                                       // Weights
        1, 0,  0, 0, 0,   1,   0, 0, 0, 0, 1, 0, 0,  0, 0, 1,                          // Inverse binds
        1, 0,  0, 0, 0,   1,   0, 0, 0, 0, 1, 0, -1, 0, 0, 1, 0, 2, 1, 0, 0, 9, 0, 0,  // Times, and translations
    };
    std::string binary(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    return binary + std::string("\0\0\0\0\0\1\0\0\0\0\0\0", 12);  // Joints
}

/// A green triangle, facing +Z, whose tip at (4, 0, 0) hangs half on a bone that a clip moves from x = 1 to x = 9,
/// described as a .gltf's text. `patch` is a JSON patch of it.
std::string Description(const char* patch = "[]") {
    return nlohmann::json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [1, 2]}],
        "nodes": [{"name": "Tip", "translation": [1, 0, 0]}, {"name": "Root", "children": [0]}, {"mesh": 0, "skin": 0}],
        "skins": [{"joints": [1, 0], "inverseBindMatrices": 2}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 5}, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 0.216, 0, 1]}, "extensions": {"KHR_materials_unlit": {}}}],
        "animations": [{"name": "Reach", "samplers": [{"input": 3, "output": 4}],
                        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
        "buffers": [{"byteLength": 256}], "bufferViews": [{"buffer": 0, "byteLength": 256}],
        "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
                      {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 2, "type": "MAT4"},
                      {"bufferView": 0, "byteOffset": 212, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 0, "byteOffset": 220, "componentType": 5126, "count": 2, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 244, "componentType": 5121, "count": 3, "type": "VEC4"}]})")
        .patch(nlohmann::json::parse(patch))
        .dump();
}

/// The same as a .glb file, with the numbers inside.
std::string Glb(const char* patch = "[]") {
    std::string text = Description(patch);
    const std::string binary = Binary();
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    return "glTF" + word(2) + word(28 + text.size() + binary.size()) + word(text.size()) + "JSON" + text +
           word(binary.size()) + std::string("BIN\0", 4) + binary;
}

/// One red pixel.
const std::string kRedPng(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90wS\xde\0\0\0\x0cIDATx\x9c"
    "c\xf8\xcf\xc0\0\0"
    "\x03\x01\x01\0\xc9\xfe\x92\xef\0\0\0\0IEND\xae\x42\x60\x82",
    69);

std::string DataUri(std::string_view type, std::string_view bytes) {
    return fmt::format("data:{};base64,{}", type, Text::Base64(bytes));
}

/// The model still, lifted by 5 and turned over, and painted with a picture.
constexpr const char* kStillAndPainted =
    R"([{"op": "remove", "path": "/skins"}, {"op": "remove", "path": "/animations"},
    {"op": "replace", "path": "/nodes/2", "value": {"mesh": 0, "translation": [0, 5, 0], "scale": [-1, 1, 1]}},
    {"op": "replace", "path": "/materials/0/pbrMetallicRoughness", "value": {"baseColorTexture": {"index": 0}}},
    {"op": "add", "path": "/textures", "value": [{"source": 0}]}])";

/// The painted model as a .gltf: `buffer` and `picture` are the URIs, which may be data.
std::string PaintedGltf(const std::string& buffer, const std::string& picture, const char* patch = "[]") {
    auto description = nlohmann::json::parse(Description(kStillAndPainted));
    description["buffers"][0]["uri"] = buffer;
    description["images"] = {{{"uri", picture}}};
    return description.patch(nlohmann::json::parse(patch)).dump();
}

struct ClipPoser : Component, PoseSource {
    void WritePose(const Model& model, std::span<BonePose> pose) override {
        model.FindClip("Reach")->Sample(seconds, pose);
    }
    float seconds = 0;
};
ENGINE_COMPONENT(ClipPoser);

class ModelDrawing : public testing::Test {
protected:
    void Show(const std::string& glb) { Show({{"models/Probe.glb", glb}}); }

    void Show(std::vector<std::pair<std::string, std::string>> files) {
        files.emplace_back("templates/Set.json", R"({"children": {
            "Camera": {"position": [0, 0, 10], "rotation": [0, 180, 0], "Camera": {"fieldOfView": 90}},
            "Probe": {"ModelRenderer": {"model": "Probe"}}}})");
        harness.emplace(HarnessOptions{.assets = std::move(files)});
        Screen::SetSize(200, 200);
        probe = EngineHarness::Spawn("Set")->Find("Probe");
    }
    static Color At(float x, float y = 0) {
        return ColorAt(Shared<Graphics>().Capture(), Camera::Main()->WorldToScreenPoint({x, y, 0}));
    }

    std::optional<EngineHarness> harness;
    Ref<Node> probe;
};

TEST_F(ModelDrawing, ASkinnedModelIsMirroredAndFollowsItsPose) {
    Show(Glb());
    EXPECT_THAT(At(-3), IsColor("#008000"));
    EXPECT_THAT(At(3), IsColor("#000000"));
    EXPECT_THAT(At(-5), IsColor("#000000"));

    const auto poser = probe->AddComponent<ClipPoser>();
    probe->GetComponent<ModelRenderer>()->SetPoseSource(poser);
    poser->seconds = 1;
    EXPECT_THAT(At(-5), IsColor("#008000"));
    EXPECT_THAT(At(-6.5f), IsColor("#000000"));
    poser->seconds = 99;
    EXPECT_THAT(At(-6.5f), IsColor("#008000"));
}

TEST_F(ModelDrawing, AStaticModelTakesItsNodesTransformsAndItsTexture) {
    auto glb = nlohmann::json::parse(kStillAndPainted);
    glb.push_back({{"op", "add"}, {"path", "/images"}, {"value", {{{"uri", DataUri("image/png", kRedPng)}}}}});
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

TEST(Model, CorruptFilesFailToLoad) {
    const std::string files[] = {
        "",
        Glb().substr(0, 300),
        Glb(R"([{"op": "replace", "path": "/accessors/0/count", "value": 900}])"),
        Glb(R"([{"op": "replace", "path": "/accessors/1/count", "value": 2}])"),
        Glb(R"([{"op": "replace", "path": "/bufferViews/0/byteLength", "value": 9000}])"),
        Glb(R"([{"op": "replace", "path": "/skins/0/joints", "value": [1]}])"),
        Glb(R"([{"op": "add", "path": "/nodes/0/children", "value": [1]}])"),
        Glb(R"([{"op": "replace", "path": "/animations/0/channels/0/sampler", "value": 4}])"),
        Glb(R"([{"op": "add", "path": "/buffers/0/uri", "value": "/etc/passwd"}])"),
    };
    for (const std::string& file : files) {
        EngineHarness harness({.assets = {{"models/Bad.glb", file}}});
        EXPECT_FALSE(Assets::Load<Model>("Bad")) << &file - files;
        EXPECT_THAT(harness.Errors(), testing::ElementsAre(testing::HasSubstr("Bad")));
    }
}

TEST(Model, ARefusalNamesItsCause) {
    const std::string ktx2 = std::string("\xABKTX 20\xBB\r\n\x1A\n", 12) + std::string(80, '\0');
    const std::pair<std::string, std::string> cases[] = {
        {PaintedGltf("../Outside.bin", "Red.png"), R"(the URI "../Outside.bin" leads out of the folder)"},
        {PaintedGltf("Parts/%2E%2E/%2E%2E/Outside.bin", "Red.png"), "leads out of the folder"},
        {PaintedGltf("/etc/passwd", "Red.png"), R"(the URI "/etc/passwd" is an absolute path)"},
        {PaintedGltf("file:///etc/passwd", "Red.png"), "names a scheme"},
        {PaintedGltf("https://example.com/Bad.bin", "Red.png"), "names a scheme"},
        {PaintedGltf("Gone.bin", "Red.png"), R"(the file "Gone.bin" that it names is missing)"},
        {PaintedGltf("Bad.bin", "Gone.png"), R"(the file "Gone.png" that it names is missing)"},
        {PaintedGltf("Bad.bin", "Skin.ktx2"), R"(the picture "Skin.ktx2" is a KTX2 image, not a PNG)"},
        {PaintedGltf("Bad.bin", DataUri("image/ktx2", ktx2)), R"(the picture "image 0" is a KTX2 image)"},
        {PaintedGltf(DataUri("application/gltf-buffer", Binary()), "data:image/png,%89PNG"), "not in base64"},
        {PaintedGltf("Bad.bin", "Red.png",
                     R"([{"op": "add", "path": "/extensionsRequired", "value": ["KHR_draco_mesh_compression"]},
                         {"op": "remove", "path": "/accessors/0/bufferView"}])"),
         "compressed with Draco (KHR_draco_mesh_compression), which is not supported"},
        {PaintedGltf("Bad.bin", "Red.png",
                     R"([{"op": "add", "path": "/extensionsUsed", "value": ["EXT_meshopt_compression"]},
                         {"op": "replace", "path": "/bufferViews/0/buffer", "value": 3}])"),
         "compressed with meshopt (EXT_meshopt_compression)"},
        {"{]", "not a valid .gltf file"},
    };
    for (const auto& [description, cause] : cases) {
        EngineHarness harness({.assets = {{"models/Folder/Bad.gltf", description},
                                          {"models/Folder/Bad.bin", Binary()},
                                          {"models/Folder/Red.png", kRedPng},
                                          {"models/Folder/Skin.ktx2", ktx2},
                                          {"models/Outside.bin", Binary()}}});
        EXPECT_FALSE(Assets::Load<Model>("Folder/Bad")) << cause;
        EXPECT_FALSE(Assets::Load<Model>("Folder/Bad")) << "and is not read again";
        EXPECT_THAT(harness.Errors(),
                    testing::Each(testing::AllOf(testing::HasSubstr("Folder/Bad.gltf: "), testing::HasSubstr(cause))));
    }
}

}  // namespace
