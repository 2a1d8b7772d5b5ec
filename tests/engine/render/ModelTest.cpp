#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Registration.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;

/// A green triangle, facing +Z, whose tip at (4, 0, 0) hangs half on a bone that a clip moves from x = 1 to x = 9.
/// `patch` is a JSON patch of the file's description.
std::string Glb(const char* patch = "[]") {
    const std::vector<float> numbers{
        0, -2, 0, 4, 0,   0,   0, 2, 0,                                                // Positions
        1, 0,  0, 0, 0.5, 0.5, 0, 0, 1, 0, 0, 0,                                       // Weights
        1, 0,  0, 0, 0,   1,   0, 0, 0, 0, 1, 0, 0,  0, 0, 1,                          // Inverse binds
        1, 0,  0, 0, 0,   1,   0, 0, 0, 0, 1, 0, -1, 0, 0, 1, 0, 2, 1, 0, 0, 9, 0, 0,  // Times, and translations
    };
    std::string binary(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    binary += std::string("\0\0\0\0\0\1\0\0\0\0\0\0", 12);  // Joints

    std::string text = nlohmann::json::parse(R"({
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
    text.resize((text.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    return "glTF" + word(2) + word(28 + text.size() + binary.size()) + word(text.size()) + "JSON" + text +
           word(binary.size()) + std::string("BIN\0", 4) + binary;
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
    void Show(const std::string& glb) {
        harness.emplace(HarnessOptions{.assets = {{"models/Probe.glb", glb}, {"templates/Set.json", R"({"children": {
            "Camera": {"position": [0, 0, 10], "rotation": [0, 180, 0], "Camera": {"fieldOfView": 90}},
            "Probe": {"ModelRenderer": {"model": "Probe"}}}})"}}});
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
    Show(Glb(R"([{"op": "remove", "path": "/skins"}, {"op": "remove", "path": "/animations"},
        {"op": "replace", "path": "/nodes/2", "value": {"mesh": 0, "translation": [0, 5, 0], "scale": [-1, 1, 1]}},
        {"op": "replace", "path": "/materials/0/pbrMetallicRoughness", "value": {"baseColorTexture": {"index": 0}}},
        {"op": "add", "path": "/textures", "value": [{"source": 0}]},
        {"op": "add", "path": "/images", "value": [{"uri":
         "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC"}]}])"));
    EXPECT_THAT(At(2, 5), IsColor("#FF0000"));
    EXPECT_THAT(At(-2, 5), IsColor("#000000"));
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

}  // namespace
