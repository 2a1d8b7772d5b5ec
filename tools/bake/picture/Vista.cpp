/*
 * Renders a scene in perspective and finishes it like a photograph. BakeVista reads the faces, and
 * the Painter projects each of them once and sorts them into solid and clear. For each strip it
 * then finds the nearest solid face per sample, shades the pixels from that, and blends the clear
 * faces over them. Develop works on the whole picture afterwards, since bloom crosses the borders
 * of strips. Faces are referred to by pointer all the way, so the list must outlive the Painter.
 */
#include "bake/picture/Vista.h"

#include "bake/model/ModelRecipe.h"
#include "bake/picture/Atmosphere.h"
#include "bake/picture/Image.h"
#include "bake/picture/Scan.h"

namespace Bake {
namespace {

/// Along each side of a pixel.
constexpr int kSamples = 2;
// Counted in pixels; the strip holds kSamples times as many rows of samples.
constexpr int kStripRows = 48;
/// A face that comes closer to the eye than this is left out whole.
constexpr float kNearest = 0.3f;
/// What glows is brighter than white, which is what makes it bloom.
constexpr float kGlowStrength = 1.5f;
constexpr float kBloomThreshold = 0.8f;
constexpr float kBloomStrength = 0.9f;
constexpr int kBloomShrink = 8;
// In pixels of the shrunken picture, so 3 here stand for 24 in the full one.
constexpr int kBloomRadius = 3;

/// Looks through a picture of `size` samples.
class Eye {
public:
    Eye(const Value& recipe, glm::vec2 size) : position(ReadVector(recipe["at"])), middle(size / 2.0f) {
        recipe.Allow({"at", "turn", "degrees"});
        turn = glm::mat3_cast(Rotation(ReadVector(recipe["turn"])));
        // The distance, in samples, at which the picture's height fills the angle. With 2160 rows
        // of samples and 90 degrees it is 1080 / tan(45) = 1080.
        focus = middle.y / std::tan(glm::radians(static_cast<float>(recipe["degrees"].Integer(1, 120))) / 2);
    }

    /// The place in the picture, and one over the depth, which changes evenly across a face.
    std::optional<glm::vec3> Project(glm::vec3 point) const {
        // With the vector on the left, the matrix acts as its transpose, which for a rotation is
        // its inverse. This takes the world into the eye's axes, and Ray goes the other way.
        const glm::vec3 seen = (point - position) * turn;
        if (seen.z < kNearest) return std::nullopt;
        return glm::vec3(middle + glm::vec2(seen.x, -seen.y) * focus / seen.z, 1 / seen.z);
    }

    /// From the eye to what a sample shows at a depth of 1.
    glm::vec3 Ray(int x, int y) const {
        // Undoes the scaling in Project. The ray keeps a depth of 1 rather than a length of 1, so
        // dividing it by a sample's nearness lands on the surface.
        const glm::vec2 offset = (glm::vec2(x, y) + 0.5f - middle) / focus;
        return turn * glm::vec3(offset.x, -offset.y, 1);
    }

    glm::vec3 position;

private:
    glm::vec2 middle;
    glm::mat3 turn{1};
    float focus = 1;
};

/// A face that the eye may see.
struct Shown {
    const Face* face;
    // Places in samples, with one over the depth as the third number.
    std::array<glm::vec3, 3> corners;
    glm::vec3 normal;
    // The rows that the face spans, in pixels and not in samples, for comparison with the strip's
    // bounds.
    float top;
    float bottom;

    Colour ColourAt(glm::vec3 point) const {
        const auto& colours = face->colours;
        if (colours[0] == colours[1] && colours[1] == colours[2]) return colours[0];
        const auto area = [&](size_t a, size_t b) {
            // A sample on the edge can fall slightly outside the face, where an area turns
            // negative. The small floor keeps the weights positive and their sum above zero.
            return std::max(1e-9f, glm::dot(normal, glm::cross(face->corners[a] - point, face->corners[b] - point)));
        };
        // Each corner weighs as much as the part of the face opposite to it, so a point on corner
        // 0 takes nearly all its colour from there.
        const glm::vec3 share(area(1, 2), area(2, 0), area(0, 1));
        return (colours[0] * share.x + colours[1] * share.y + colours[2] * share.z) / (share.x + share.y + share.z);
    }
};

struct Sample {
    /// Null for the sky.
    const Shown* shown = nullptr;
    // One over the depth, so 0 is infinitely far and any face that is found beats it.
    float nearness = 0;
};

class Painter {
public:
    Painter(const Value& recipe, const Faces& faces, int width, int height)
        : image(width, height), eye(recipe["eye"], glm::vec2(width, height) * float{kSamples}), air(recipe, faces) {
        for (const Face& face : faces) Admit(face);
        // Smallest nearness first, which is the farthest. Only the first corner is compared.
        std::ranges::sort(clear, {}, [](const Shown& shown) { return shown.corners[0].z; });
    }

    /// A strip at a time, to keep the samples few.
    Image Paint() {
        for (stripTop = 0; stripTop < image.height; stripTop += kStripRows) {
            const int bottom = std::min(stripTop + kStripRows, image.height);
            FindNearest(bottom);
            for (int y = stripTop; y < bottom; ++y) {
                for (int x = 0; x < image.width; ++x) image.At(x, y) = {ShadePixel(x, y), 1};
            }
            for (const Shown& shown : clear) Blend(shown, bottom);
        }
        return std::move(image);
    }

private:
    void Admit(const Face& face) {
        Shown shown{&face, {}, glm::normalize(face.Cross()), INFINITY, -INFINITY};
        // Solid faces that look away from the eye are dropped here, while clear ones show from
        // both sides.
        if (!face.IsClear() && glm::dot(shown.normal, face.corners[0] - eye.position) > 0) return;
        for (size_t i = 0; i < 3; ++i) {
            const auto corner = eye.Project(face.corners[i]);
            if (!corner) return;
            shown.corners[i] = *corner;
            shown.top = std::min(shown.top, corner->y / kSamples);
            shown.bottom = std::max(shown.bottom, corner->y / kSamples);
        }
        (face.IsClear() ? clear : solid).push_back(shown);
    }

    Sample& SampleAt(int x, int y) {
        return samples[static_cast<size_t>(y - stripTop * kSamples) * image.width * kSamples + x];
    }

    template <class Visitor>
    void ScanStrip(const Shown& shown, int bottom, Visitor visit) const {
        if (shown.bottom < static_cast<float>(stripTop) || shown.top > static_cast<float>(bottom)) return;
        Scan(shown.corners, image.width * kSamples, stripTop * kSamples, bottom * kSamples, visit);
    }

    void FindNearest(int bottom) {
        // Clears what the strip before left behind; its faces would otherwise show through here.
        // The last strip may use only part of the space.
        samples.assign(static_cast<size_t>(image.width) * kStripRows * kSamples * kSamples, {});
        for (const Shown& shown : solid) {
            ScanStrip(shown, bottom, [&](int x, int y, float nearness) {
                if (Sample& sample = SampleAt(x, y); nearness > sample.nearness) sample = {&shown, nearness};
            });
        }
    }

    /// Samples that show the same face as the one before share its shade.
    glm::vec3 ShadePixel(int x, int y) {
        glm::vec3 sum(0);
        glm::vec3 shade(0);
        const Shown* shaded = nullptr;
        for (int i = 0; i < kSamples * kSamples; ++i) {
            const glm::ivec2 place(x * kSamples + i % kSamples, y * kSamples + i / kSamples);
            const Sample& sample = SampleAt(place.x, place.y);
            // The sky is null, and so is the face before the first sample. Without the test for
            // the first sample, a pixel of pure sky would keep the black it started with.
            if (i == 0 || sample.shown != shaded) shade = Shade(sample, eye.Ray(place.x, place.y));
            shaded = sample.shown;
            sum += shade;
        }
        return sum / float{kSamples * kSamples};
    }

    glm::vec3 Shade(const Sample& sample, glm::vec3 ray) const {
        const float length = glm::length(ray);
        if (!sample.shown) return air.Sky(ray / length);
        const Shown& shown = *sample.shown;
        const glm::vec3 point = eye.position + ray / sample.nearness;
        const glm::vec3 colour(shown.ColourAt(point));
        // What glows shines through the haze.
        if (shown.face->glows) return colour * kGlowStrength;
        // The ray is longer than 1 away from the middle, so the distance is its length times the
        // depth: a length of 1.25 at a nearness of 0.1 gives 12.5.
        return air.Veil(colour * air.LightAt(point, shown.normal), point, ray / length, length / sample.nearness);
    }

    /// What can be seen through has soft edges anyway, so one sample a pixel is enough.
    void Blend(const Shown& shown, int bottom) {
        ScanStrip(shown, bottom, [&](int x, int y, float nearness) {
            // Only the upper left sample of each pixel counts, and it is skipped where a solid
            // face is nearer. Nothing is stored in the samples, so clear faces do not hide each
            // other.
            if (x % kSamples != 0 || y % kSamples != 0 || nearness < SampleAt(x, y).nearness) return;
            glm::vec4& pixel = image.At(x / kSamples, y / kSamples);
            pixel = Over(ToPixel(shown.ColourAt(eye.position + eye.Ray(x, y) / nearness)), pixel);
        });
    }

    Image image;
    Eye eye;
    Atmosphere air;
    // The samples point into this list, so it must not grow once painting has begun.
    std::vector<Shown> solid;
    /// From the back forward.
    std::vector<Shown> clear;
    int stripTop = 0;
    std::vector<Sample> samples;
};

glm::vec4 SmoothlyAt(const Image& image, glm::vec2 place) {
    // Pixel middles lie at halves, so a place of 2.0 becomes 1.5 and mixes pixels 1 and 2 equally.
    // The upper bound stays just below the last pixel, because the next one along is read too.
    place = glm::clamp(place - 0.5f, glm::vec2(0), glm::vec2(image.width, image.height) - 1.001f);
    const glm::ivec2 cell(place);
    const glm::vec2 share = place - glm::vec2(cell);
    const auto row = [&](int y) { return glm::mix(image.At(cell.x, y), image.At(cell.x + 1, y), share.x); };
    return glm::mix(row(cell.y), row(cell.y + 1), share.y);
}

/// Lets what is bright spill over, and darkens the edges, where the interface lies.
void Develop(Image& image, float vignette) {
    Image bright = image.Shrunk(kBloomShrink);
    for (glm::vec4& pixel : bright.pixels) pixel = glm::max(pixel - kBloomThreshold, 0.0f) * kBloomStrength;
    const Image bloom = bright.Blurred(kBloomRadius);

    const glm::vec2 size(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const glm::vec2 place = glm::vec2(x, y) + 0.5f;
            // The length is 0 in the middle, 0.5 halfway along an edge and about 0.71 in a corner.
            // With a vignette of 0.3 these keep 1, about 0.81 and 0.7 of their light.
            const float shade = 1 - vignette * glm::smoothstep(0.2f, 0.7f, glm::length(place / size - 0.5f));
            const glm::vec3 light(image.At(x, y) + SmoothlyAt(bloom, place / float{kBloomShrink}));
            image.At(x, y) = {light * shade, 1};
        }
    }
}

}  // namespace

std::string BakeVista(const Value& recipe, RecipeBook& book) {
    recipe.Allow(
        {"type", "about", "size", "eye", "light", "ambient", "lamps", "shadows", "sky", "haze", "vignette", "scene"});
    const auto size = recipe["size"].Items(2);
    // The smallest size still leaves two pixels a side after shrinking for the bloom, which
    // SmoothlyAt needs to mix neighbours.
    const int width = size[0].Integer(2 * kBloomShrink, 4096);
    const int height = size[1].Integer(2 * kBloomShrink, 4096);
    const Faces faces = ReadModel(recipe["scene"], book).faces;
    Image image = Painter(recipe, faces, width, height).Paint();
    Develop(image, recipe.Number("vignette", 0));
    return image.ToJpeg();
}

}  // namespace Bake
