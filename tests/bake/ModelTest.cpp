/*
 * Checks models at three stages: the faces read from a recipe, the glTF file baked from them, and
 * a portrait drawn of them. Shapes are judged by their enclosed volume, which exposes holes and
 * reversed faces at once. The other tests share one recipe with two raised arms, told apart by
 * colour and glow, and follow it through posing, the change of handedness and the drawing.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <cstring>

#include "Kitchen.h"
#include "bake/model/ModelRecipe.h"

namespace {

/// Positive only if the faces look outward.
float Volume(const Bake::Faces& faces) {
    // Each triangle and the origin span a tetrahedron with a signed volume of a sixth of this
    // product. Over a closed surface the parts outside the body cancel out.
    float volume = 0;
    for (const Bake::Face& face : faces) volume += glm::dot(face.corners[0], face.Cross()) / 6;
    return volume;
}

template <class T>
T Element(const tinygltf::Model& file, int accessor, size_t index) {
    // Holds only for accessors that start where their buffer view starts and have no gaps between
    // elements, since neither the accessor's own offset nor a stride is added.
    const size_t start = file.bufferViews.at(file.accessors.at(accessor).bufferView).byteOffset;
    T value;
    std::memcpy(&value, &file.buffers[0].data.at(start + index * sizeof(T)), sizeof(T));
    return value;
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

// Only the right arm's bone is written out; the left one has to come from reflecting it. One pose
// is held from 0.5 to 1 second, and arm.* applies it to both sides.
constexpr std::string_view kArms = R"({
    "bones": {"root": {"at": 0}, "arm.R": {"parent": "root", "at": [1, 2, 0]}},
    "parts": {"arm.R": [{"box": 0.2, "at": [2, 2, 0], "colour": "#FF0000", "glow": true}],
              "arm.L": [{"box": 0.2, "at": [-2, 2, 0], "colour": "#0000FF"}]},
    "clips": {"Raise": {"seconds": 1, "keys": {"0.5 1": {"arm.*": [0, 0, 90]}}}}
})";

}  // namespace

class Models : public Kitchen {
protected:
    // Reads through a new RecipeBook, without baking, so a test sees the faces before they are
    // written to a file.
    Bake::Model Read(std::string_view text) const {
        Write("models/Thing", text);
        Bake::RecipeBook book(folder / "recipes");
        return Bake::ReadModel(book.Open("models/Thing"), book);
    }
};

TEST_F(Models, ShapesAreClosedAndRightSideOut) {
    // The volumes can be worked out by hand. A mirrored unit box counts twice; a row of 2 repeated
    // around 3 times makes 6. A ball of 2 has radius 1, so 4.19. The lathe is a four-sided cone of
    // base area 2 and height 3, so 2. The L-shaped plate has area 3 and thickness 2, so 6. Ball
    // and rock have wider tolerances because flat faces only approximate a round body.
    const std::tuple<std::string, float, float> cases[] = {
        {R"("box": [1, 2, 3])", 6, 1e-3f},
        {R"("box": 1, "at": [2, 0, 0], "mirror": true)", 2, 1e-3f},
        {R"("box": 1, "at": [2, 0, 0], "row": {"count": 2, "at": [0, 3, 0]}, "around": 3)", 6, 1e-3f},
        {R"("ball": 2, "sides": 48)", 4.19f, 0.05f},
        {R"("rock": 2, "rough": 0)", 3, 0.3f},
        {R"("lathe": [[0, 1], [3, 0]], "sides": 4)", 2, 1e-3f},
        {R"("limb": [[0, 0, 0, 1], [3, 0, 0, 1]])", 6, 1e-3f},
        {R"("limb": [[0, 0, 0, 1], [0, -3, 0, 1]], "wide": 2)", 12, 1e-3f},
        {R"("plate": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "thick": 2)", 6, 1e-3f},
        {R"("plate": [[0, 0], [3, 0], [3, 1], [0, 1]], "ridge": [1, 0.5], "thick": 2)", 2, 1e-3f},
    };
    for (const auto& [part, volume, tolerance] : cases) {
        // Off the origin, a hole in the surface would change the sum.
        const auto model = Read(R"({"parts": [{"at": [3, 5, 7], "group": [{)" + part + "}]}]}");
        EXPECT_NEAR(Volume(model.faces), volume, tolerance) << part;
    }
}

TEST_F(Models, APoseForBothSidesIsReflectedAndHeld) {
    const Bake::Model model = Read(kArms);
    const auto& frames = model.clips.at(0).frames;
    // The middle and last frames fall on the two key times, 0.5 and 1.
    for (const Bake::Pose& pose : {frames[frames.size() / 2], frames.back()}) {
        for (const Bake::Face& face : model.Posed(pose)) {
            // Turning by 90 degrees about the shoulder at (1, 2) takes the box from (2, 2) to (1,
            // 3), and its reflection to (-1, 3). Only the right box glows, so that tells the sides
            // apart. A face's centre lies about 0.1 from the box's centre, within the 0.2 allowed.
            EXPECT_LT(glm::distance(face.Centre(), glm::vec3(face.glows ? 1 : -1, 3, 0)), 0.2f);
        }
    }
}

TEST_F(Models, TheFileIsReflectedIntoARightHandedSpace) {
    Write("models/Arms", kArms);
    ASSERT_THAT(BakeAll().errors, testing::IsEmpty());
    tinygltf::Model file;
    std::string error;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&file, &error, &error, folder / "baked/models/Arms.glb"))
        << error;

    EXPECT_EQ(file.nodes.at(1).name, "arm.R");
    // The recipe has the bone at x = 1; the file negates x.
    EXPECT_THAT(file.nodes[1].translation, testing::ElementsAre(-1, 2, 0));
    const tinygltf::Animation& clip = file.animations.at(0);
    ASSERT_EQ(clip.channels.at(0).target_node, 1);
    // A turn of 90 degrees about z has sin 45° = 0.7071 as its z part. Reflecting x reverses the
    // turn, hence the minus.
    EXPECT_THAT(Element<glm::vec4>(file, clip.samplers[0].output, 30), IsNear(glm::vec4(0, 0, -0.7071f, 0.7071f)));

    const tinygltf::Primitive& glow = file.meshes.at(0).primitives.at(1);
    EXPECT_TRUE(file.materials.at(glow.material).extensions.contains("KHR_materials_unlit"));
    // Goes through the index buffer, so corners 0, 1 and 2 are those of the first triangle as
    // drawn.
    const auto corner = [&](const char* attribute, size_t index) {
        return Element<glm::vec3>(file, glow.attributes.at(attribute), Element<uint32_t>(file, glow.indices, index));
    };
    const glm::vec3 first = corner("POSITION", 0);
    // The reflection would turn the faces inside out if the order of corners were not reversed
    // too. The front given by that order must match the stored normal and point away from the
    // box's centre at (-2, 2, 0).
    const glm::vec3 front = glm::normalize(glm::cross(corner("POSITION", 1) - first, corner("POSITION", 2) - first));
    EXPECT_THAT(corner("NORMAL", 0), IsNear(front));
    EXPECT_GT(glm::dot(front, first - glm::vec3(-2, 2, 0)), 0);
}

TEST_F(Models, APortraitFacesTheViewerInTheChosenPose) {
    Write("models/Arms", kArms);
    Write("images/Arms",
          R"({"model": "Arms", "clip": "Raise", "time": 1, "size": [100, 100], "focus": [0, 2, 0], "height": 4})");
    ASSERT_THAT(BakeAll().errors, testing::IsEmpty());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        IMG_Load((folder / "baked/images/Arms.png").c_str()), SDL_FreeSurface);
    ASSERT_TRUE(picture);
    const auto at = [&](int x, int y) {
        return static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
    };

    // A height of 4 on 100 pixels is 25 pixels a unit, centred on (0, 2). The raised right box at
    // (1, 3) appears at (25, 25), on the left, because the model faces the viewer.
    EXPECT_THAT(std::span(at(25, 25), 4), testing::ElementsAre(255, 0, 0, 255)) << "its right hand, unlit";
    EXPECT_GT(at(75, 25)[2], 128) << "its left hand";
    // The left box is 0.2 wide, or 5 pixels, and runs from 72.5 to 77.5, so it covers only half of
    // column 72.
    EXPECT_THAT(at(72, 25)[3], testing::AllOf(testing::Gt(0), testing::Lt(255))) << "a smoothed edge";
    EXPECT_EQ(at(50, 50)[3], 0);
}
