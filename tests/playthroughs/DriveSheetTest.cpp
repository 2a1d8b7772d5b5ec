// The contact sheet with models that the game's own are not: very large ones, and empty ones.
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "support/game/drive/DriveSession.h"

using namespace Engine;
using testing::HasSubstr;

// The three models lie in folders of their own, so that each sheet command meets just one: 600
// wide, ten million wide, or without a single vertex.
TEST(DriveSheet, StandsBackAsFarAsAModelNeedsOrSaysWhyItCannot) {
    // A triangle as wide as `scale`, standing on its base; or nothing at all.
    const auto triangle = [](float scale, int count = 3) {
        // Three corners of x, y and z make nine floats of 4 bytes, the 36 bytes that the buffer
        // declares below.
        const std::vector<float> corners{-0.5f, 0, 0, 0.5f, 0, 0, 0, 1, 0};
        const std::string numbers(reinterpret_cast<const char*>(corners.data()), corners.size() * sizeof(float));
        // Doubled braces come out as single ones. The scale stretches the unit triangle evenly, so
        // 600 makes it 600 wide and 600 high. A count of 0 leaves the buffer in place but has no
        // vertex read from it.
        return fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}],
            "nodes": [{{"mesh": 0, "scale": [{0}, {0}, {0}]}}], "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}}}]}}],
            "buffers": [{{"byteLength": 36, "uri": "data:application/octet-stream;base64,{1}"}}],
            "bufferViews": [{{"buffer": 0, "byteLength": 36}}],
            "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {2}, "type": "VEC3"}}]}})",
                           scale, Text::Base64(numbers), count);
    };
    // The folder given to the sheet command is relative to models/, and an error names a model
    // without its extension, as in Bare/Empty.
    GameHarness game({.engine = {.assets = {{"models/Sheet/Huge.gltf", triangle(600)},
                                            {"models/Vast/Far.gltf", triangle(1e7f)},
                                            {"models/Bare/Empty.gltf", triangle(1, 0)}}},
                      .firstScene = ""});
    DriveSession session(game);
    const std::string sheet = testing::TempDir() + "huge.png";

    const DriveAnswer answer = session.Run("sheet models Sheet/ " + sheet);
    ASSERT_TRUE(answer["ok"]) << answer;
    EXPECT_GT(answer["zoom"].get<float>(), 20);
    const auto picture = Sprite::FromBytes(Files::Read(sheet).value());
    ASSERT_TRUE(picture);
    const Pixels& pixels = picture->GetTexture()->AwaitPixels();
    // The white triangle, lit, fills much of the middle of the picture.
    const Color middle = pixels.At(pixels.width / 2, pixels.height / 2);
    // A sum of 1.2 is an average of 0.4 per channel, which leaves room for the shading of a white
    // surface.
    EXPECT_GT(middle.r + middle.g + middle.b, 1.2f) << "which is " << middle.r << ", " << middle.g << ", " << middle.b;

    EXPECT_THAT(session.Run("sheet models Vast/ " + sheet).value("error", ""), HasSubstr("more than can be seen"));
    EXPECT_THAT(session.Run("sheet models Bare/ " + sheet).value("error", ""), HasSubstr("Bare/Empty has nothing"));
}
