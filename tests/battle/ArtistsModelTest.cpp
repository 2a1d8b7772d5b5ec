// An artist's model in place of a baked one: a .gltf with its numbers and its picture in files of their own.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "battle/enemies/WaveSpawner.h"
#include "engine/render/ModelRenderer.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

/// A pyramid 1.5 tall on a square of 1.2, each corner with its place on the picture.
std::string PyramidNumbers() {
    // The bytes follow the buffer views in PyramidDescription. Five corners take 5 * 12 bytes of
    // positions and 5 * 8 of picture places, 100 together. The 18 indices add 36 and the bob 32,
    // which makes the declared 168. Changing any of these lists means changing the offsets, counts
    // and lengths there.
    const std::vector<float> numbers{
        -0.6f, 0, -0.6f, 0.6f, 0, -0.6f, 0.6f, 0, 0.6f, -0.6f, 0, 0.6f, 0, 1.5f, 0,  // Positions
        0,     0, 1,     0,    1, 1,     0,    1, 0.5f, 0.5f,                        // Places on the picture
    };
    std::string binary(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    // Three corners to a triangle: the four sides, then two triangles for the base.
    const std::vector<std::uint16_t> corners{0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 0, 2, 1, 0, 3, 2};
    binary += std::string(reinterpret_cast<const char*>(corners.data()), corners.size() * 2);
    // Two keys, at 0 and 0.9 s, then a position for each: the origin, and 0.2 above it.
    const std::vector<float> bob{0, 0.9f, 0, 0, 0, 0, 0.2f, 0};  // Times, and places
    return binary + std::string(reinterpret_cast<const char*>(bob.data()), bob.size() * sizeof(float));
}

/// With the clips that an enemy's animator plays, each a bob. `extra` is merged into the description.
std::string PyramidDescription(const char* extra = "{}") {
    // Accessors 0 to 4 are the positions, the picture places, the indices, the clip's times and
    // its positions; the mesh and the samplers refer to them by these numbers. The first two share
    // a buffer view, the second starting 60 bytes in. The addresses are relative to the .gltf
    // itself, and the picture's has a folder and a space in it.
    auto description = nlohmann::json::parse(R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Body", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0}], "images": [{"uri": "Skins/E02 hide.png"}],
        "buffers": [{"uri": "E02.bin", "byteLength": 168}],
        "bufferViews": [{"buffer": 0, "byteLength": 100}, {"buffer": 0, "byteOffset": 100, "byteLength": 36},
                        {"buffer": 0, "byteOffset": 136, "byteLength": 32}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 5, "type": "VEC3",
                       "min": [-0.6, 0, -0.6], "max": [0.6, 1.5, 0.6]},
                      {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 5, "type": "VEC2"},
                      {"bufferView": 1, "componentType": 5123, "count": 18, "type": "SCALAR"},
                      {"bufferView": 2, "componentType": 5126, "count": 2, "type": "SCALAR"},
                      {"bufferView": 2, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"}]})");
    for (const char* clip : {"Idle", "Move", "Attack", "Damaged", "Death"}) {
        // All the clips share the same keys and differ only in name. The doubled braces matter:
        // they make "samplers" and "channels" arrays of one object rather than bare objects. The
        // first push_back creates the "animations" array.
        description["animations"].push_back(
            {{"name", clip},
             {"samplers", {{{"input", 3}, {"output", 4}}}},
             {"channels", {{{"sampler", 0}, {"target", {{"node", 0}, {"path", "translation"}}}}}}});
    }
    // A merge patch adds or replaces the keys it names and keeps the others, so the default "{}"
    // changes nothing.
    description.merge_patch(nlohmann::json::parse(extra));
    return description.dump();
}

/// One dark purple pixel.
const std::string kHidePng(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90wS\xde\0\0\0\x0cIDATx\x9c"
    "c\xf0\x32\xa9\0\0\x01\xc2\0\xf7\x0b\x44\x8e\x36\0\0\0\0IEND\xae\x42\x60\x82",
    69);

// Puts the three files where the description's relative addresses lead, under the name of the
// enemy's own model.
HarnessOptions WithE02(std::string description) {
    return {.assets = {{"models/Enemies/E02.gltf", std::move(description)},
                       {"models/Enemies/E02.bin", PyramidNumbers()},
                       {"models/Enemies/Skins/E02 hide.png", kHidePng}}};
}

}  // namespace

TEST(ArtistsModels, AnEnemyFromASeparateGltfFightsAndFallsAsTheBakedOneDoes) {
    BattleHarness game({.quiet = true, .engine = WithE02(PyramidDescription())});
    const auto enemy = game.SpawnEnemy("E02", {4, 0, 0});
    const auto renderer = enemy->GetNode()->FindComponentBelow<ModelRenderer>();
    // Asserted rather than expected, because the lines below go through both pointers.
    ASSERT_TRUE(renderer && renderer->GetModel());
    // The mesh has one primitive, so one part.
    ASSERT_THAT(renderer->GetModel()->parts, testing::SizeIs(1));
    EXPECT_TRUE(renderer->GetModel()->parts[0].material.texture) << "the picture beside it";
    // From the base at 0 to the tip at 1.5, so the model comes in at its own size.
    EXPECT_NEAR(renderer->GetModel()->GetBounds().Size().y, 1.5f, 1e-4f);

    EXPECT_EQ(game.Enemies().CurrentEnemiesCount(), 1);
    // The hero's weapon finds it, and it dies as any enemy does.
    for (int second = 0; second < 20 && !enemy->IsDeath(); ++second) game.Advance(1);
    EXPECT_TRUE(enemy->IsDeath());
    // The death clip lasts 0.9 s; after that the enemy has to be gone from the count as well.
    game.Advance(3);
    EXPECT_EQ(game.Enemies().CurrentEnemiesCount(), 0);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(ArtistsModels, AnEnemyWhoseModelFailsIsLoggedOnceWithTheModelsAddressAndCause) {
    // A file that requires an extension must not be loaded by a reader without support for it, so
    // the model fails although its files are all there.
    BattleHarness game({.quiet = true,
                        .engine = WithE02(PyramidDescription(
                            R"({"extensionsUsed": ["KHR_draco_mesh_compression"],
                                "extensionsRequired": ["KHR_draco_mesh_compression"]})"))});
    // A wave asks for several at once, and more later.
    std::vector<Task<Ref<EnemyControl>>> spawns;
    // All five are started before any is awaited, so they ask for the same model together.
    for (int spawn = 0; spawn < 5; ++spawn) {
        spawns.push_back(game.Enemies().WaveSpawnerControl().SpawnEnemyAt(game.Hero().Position() + Vector3{4, 0, 0},
                                                                          BattleHarness::EnemyID("E02"), false));
    }
    for (const auto& spawn : spawns) EXPECT_FALSE(game.Await(spawn));
    // Asks again once the failure is known; this must not log a second time.
    EXPECT_FALSE(game.Await(game.Enemies().WaveSpawnerControl().SpawnEnemyAt(game.Hero().Position(),
                                                                             BattleHarness::EnemyID("E02"), false)));
    // ElementsAre with one matcher demands exactly one error for the six attempts, and it has to
    // name both the file and the cause.
    EXPECT_THAT(game.Errors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("models/Enemies/E02.gltf"),
                                                                   testing::HasSubstr("Draco"))));
    // The file exists, so a message that it is missing would mislead.
    EXPECT_FALSE(game.Logged("was not found"));
}
