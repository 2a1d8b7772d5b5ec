/*
 * Draws triangles in software with a depth for each sample, then averages the samples into smooth
 * pixels. Draw sorts the faces once and goes through the whole list again for each strip, with a
 * fresh Canvas that sees only its part of the frame. Canvas relies on that order: solid faces
 * settle the depths first, and clear ones are then blended over them from the back. Nearer means a
 * smaller z throughout.
 */
#include "bake/picture/Rasteriser.h"

#include <algorithm>
#include <map>

namespace Bake {
namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 3;
/// Drawn a strip at a time, the samples of a large picture take megabytes rather than hundreds of them.
constexpr int kStripRows = 32;

/// A warm key from the upper left, a cool sky, and a rim from behind on the right that lifts dark shapes off dark
/// panels.
glm::vec3 LightOn(glm::vec3 normal) {
    const auto from = [normal](glm::vec3 direction) {
        return std::max(0.0f, glm::dot(normal, glm::normalize(direction)));
    };
    const glm::vec3 sky = glm::mix(glm::vec3(0.24f, 0.22f, 0.30f), glm::vec3(0.40f, 0.46f, 0.60f), normal.y / 2 + 0.5f);
    // This comes from behind, so only normals near the outline catch it, and squaring it below
    // narrows it further.
    const float rim = from({1, 0.35f, 0.35f});
    return sky + glm::vec3(1.0f, 0.88f, 0.72f) * from({-0.5f, 0.65f, -0.7f}) + glm::vec3(0.7f, 1.0f, 1.4f) * rim * rim;
}

// Twice the signed area of the triangle a, b, point. The sign tells on which side of the line from
// a to b the point lies.
float Edge(glm::vec3 a, glm::vec3 b, glm::vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

/// What can be seen through comes last, from the back forward.
std::vector<const Face*> InDrawingOrder(const Faces& faces) {
    std::vector<const Face*> ordered;
    std::multimap<float, const Face*> clear;
    for (const Face& face : faces) {
        if (face.IsClear()) {
            // The map sorts upwards, so the negated depth puts the farthest first: z of 5 and 2
            // become -5 and -2. Clear faces are kept whichever way they face; solid ones only if
            // they face the viewer.
            clear.emplace(-face.Centre().z, &face);
        } else if (face.Cross().z < 0) {
            ordered.push_back(&face);
        }
    }
    for (const auto& [nearness, face] : clear) ordered.push_back(face);
    return ordered;
}

class Canvas {
public:
    Canvas(const Frame& frame, int width, int height)
        : frame(frame), drawing{{width, height}, {width, height}}, depths(drawing.colour.pixels.size(), INFINITY) {}

    void Fill(const Face& face) {
        const bool clear = face.IsClear();
        const Colour light(face.glows ? glm::vec3(1) : LightOn(glm::normalize(face.Cross())), 1);
        const glm::vec3 a = Project(face.corners[0]);
        const glm::vec3 b = Project(face.corners[1]);
        const glm::vec3 c = Project(face.corners[2]);
        const float area = Edge(a, b, c);
        if (area == 0) return;

        const glm::vec2 size(drawing.colour.width, drawing.colour.height);
        // Whole samples that enclose the triangle, with the upper bound left out: x from 2.3 to
        // 5.2 gives 2 up to 6. Beyond the canvas both bounds clamp to the same edge, and nothing
        // is visited.
        const glm::ivec2 low(glm::clamp(glm::vec2(glm::min(a, glm::min(b, c))), glm::vec2(0), size));
        const glm::ivec2 high(glm::clamp(glm::vec2(glm::max(a, glm::max(b, c))) + 1.0f, glm::vec2(0), size));
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const glm::vec2 point = glm::vec2(x, y) + 0.5f;
                // Dividing by the signed area makes all three shares positive inside, whichever
                // way the corners wind. Clear faces seen from behind depend on this.
                const glm::vec3 share = glm::vec3(Edge(b, c, point), Edge(c, a, point), Edge(a, b, point)) / area;
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                const float depth = glm::dot(share, glm::vec3(a.z, b.z, c.z));
                float& nearest = depths[static_cast<size_t>(y) * drawing.colour.width + x];
                if (depth >= nearest) continue;
                // A clear face is tested against the depths but leaves them alone, so it hides
                // nothing that is drawn after it.
                if (!clear) nearest = depth;

                const Colour colour = face.colours[0] * share.x + face.colours[1] * share.y + face.colours[2] * share.z;
                const glm::vec4 pixel = ToPixel(glm::min(colour * light, 1.0f));
                drawing.colour.At(x, y) = Over(pixel, drawing.colour.At(x, y));
                // A face that does not glow wipes out the glow it covers, so that hidden lamps
                // cast no bloom.
                drawing.glow.At(x, y) = face.glows ? pixel : glm::vec4(0);
            }
        }
    }

    Drawing Finish() const { return {drawing.colour.Shrunk(kSamples), drawing.glow.Shrunk(kSamples)}; }

private:
    glm::vec3 Project(glm::vec3 point) const {
        const glm::vec2 size(drawing.colour.width, drawing.colour.height);
        // One scale serves both axes, so the width shown follows from the canvas's shape. Rows
        // count downwards, hence the flipped y.
        return {size / 2.0f + (glm::vec2(point) - frame.centre) * glm::vec2(1, -1) * (size.y / frame.height), point.z};
    }

    Frame frame;
    // Has to stay ahead of the depths, whose number is taken from it during construction.
    Drawing drawing;
    std::vector<float> depths;
};

}  // namespace

Drawing Draw(const Faces& faces, const Frame& frame, int width, int height) {
    const std::vector<const Face*> ordered = InDrawingOrder(faces);
    const float unitsPerPixel = frame.height / static_cast<float>(height);
    Drawing drawing{{width, height}, {width, height}};
    for (int top = 0; top < height; top += kStripRows) {
        const int rows = std::min(kStripRows, height - top);
        // How far the strip's middle lies above the frame's. With a height of 100, the first strip
        // of 32 rows gives (100 - 32) / 2 = 34 pixels, and the last, 4 rows from row 96, gives
        // (100 - 4 - 192) / 2 = -48.
        const float rise = static_cast<float>(height - rows - 2 * top) / 2 * unitsPerPixel;
        Canvas canvas({frame.centre + glm::vec2(0, rise), static_cast<float>(rows) * unitsPerPixel}, width * kSamples,
                      rows * kSamples);
        for (const Face* face : ordered) canvas.Fill(*face);

        const Drawing strip = canvas.Finish();
        std::ranges::copy(strip.colour.pixels, &drawing.colour.At(0, top));
        std::ranges::copy(strip.glow.pixels, &drawing.glow.At(0, top));
    }
    return drawing;
}

}  // namespace Bake
