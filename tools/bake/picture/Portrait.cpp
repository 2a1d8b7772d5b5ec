/*
 * Turns a recipe into one PNG of a model. BakePortrait builds a Portrait, which checks the
 * recipe's layers and takes the size from them; Paint then poses the model, turns its faces into
 * view, rasterises them and lays the effects over the result. The effects change one image in
 * place, whose light is already multiplied by opacity, so their order matters. The book is held by
 * reference and has to outlive the Portrait.
 */
#include "bake/picture/Portrait.h"

#include <algorithm>

#include "bake/model/ModelRecipe.h"
#include "bake/picture/Rasteriser.h"

namespace Bake {
namespace {

/// Of the picture's height.
constexpr float kBloomRadius = 0.018f;
constexpr float kBloomStrength = 0.75f;
constexpr float kOutlineWidth = 0.008f;

/// The settings of a recipe and of the framings that it includes.
class Portrait {
public:
    Portrait(const Value& recipe, RecipeBook& book) : recipe(recipe), book(book), layers(book.Layers(recipe)) {
        for (const Value& layer : layers) {
            layer.Allow({"type", "about", "include", "model", "clip", "time", "size", "yaw", "pitch", "roll", "margin",
                         "focus", "height", "outline", "backdrop", "corner"});
        }
        const auto size = Required("size").Items(2);
        width = size[0].Integer(1, 2048);
        height = size[1].Integer(1, 2048);
    }

    Image Paint() {
        // At no yaw the model looks out of the picture.
        const glm::mat4 view = glm::mat4_cast(Rotation({0, 0, Number("roll")}) * Rotation({-Number("pitch"), 0, 0}) *
                                              Rotation({0, 180 + Number("yaw"), 0}));
        Faces faces = PosedFaces();
        // The faces turn and the light does not, so the light falls from the same side of the
        // picture at every yaw.
        for (Face& face : faces) face = face.Transformed(view);
        Drawing drawing = Draw(faces, Setting("focus") ? CloseUp(view) : WholeOf(faces), width, height);

        // The outline grows from the opacity, so it has to come before the bloom and the backdrop,
        // which both add opacity. The corners come last so that they cut the backdrop too.
        if (const auto outline = Setting("outline")) AddOutline(drawing.colour, Palette().Read(*outline));
        AddBloom(drawing.colour, drawing.glow);
        if (const auto backdrop = Setting("backdrop")) AddBackdrop(drawing.colour, Palette().ReadGradient(*backdrop));
        if (Number("corner") > 0) RoundCorners(drawing.colour, Number("corner"));
        return std::move(drawing.colour);
    }

private:
    std::optional<Value> Setting(std::string_view key) const { return FindInLayers(layers, key); }

    Value Required(std::string_view key) const {
        const auto value = Setting(key);
        return value ? *value : recipe[key];
    }

    float Number(std::string_view key) const {
        const auto value = Setting(key);
        return value ? value->Number() : 0;
    }

    int Pixels(float share) const {
        return std::max(1, static_cast<int>(std::lround(share * static_cast<float>(height))));
    }

    Faces PosedFaces() {
        const Model model = ReadModel(book.Follow(Required("model"), "models/"), book);
        const auto name = Setting("clip");
        if (!name) return model.faces;
        const auto clip = std::ranges::find(model.clips, name->Text(), &Clip::name);
        if (clip == model.clips.end()) name->Fail("the model has no such clip");
        // Times outside the clip hold its first or last frame. Otherwise the nearest frame is
        // taken: 0.5 s into a clip of 2 s and 21 frames gives 0.25 * 20, frame 5.
        const float progress = std::clamp(Number("time") / clip->seconds, 0.0f, 1.0f);
        return model.Posed(clip->frames[std::lround(progress * static_cast<float>(clip->frames.size() - 1))]);
    }

    Frame CloseUp(const glm::mat4& view) const {
        const Value span = Required("height");
        if (span.Number() <= 0) span.Fail("expected more than 0");
        return {glm::vec2(view * glm::vec4(ReadVector(Required("focus")), 1)), span.Number()};
    }

    Frame WholeOf(const Faces& faces) const {
        glm::vec2 low(INFINITY);
        glm::vec2 high(-INFINITY);
        for (const Face& face : faces) {
            for (const glm::vec3& corner : face.corners) {
                low = glm::min(low, glm::vec2(corner));
                high = glm::max(high, glm::vec2(corner));
            }
        }
        const glm::vec2 extent = high - low;
        // A frame is given by its height alone, so a wide model asks for the height whose width
        // fits it: 4 by 1 units in a picture of 200 by 100 need 4 * 100 / 200 = 2.
        const float needed = std::max(extent.y, extent.x * static_cast<float>(height) / static_cast<float>(width));
        return {(low + high) / 2.0f, needed * (1 + 2 * Number("margin"))};
    }

    void AddOutline(Image& image, Colour colour) const {
        const Image spread = image.Blurred(Pixels(kOutlineWidth));
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            // The blur carries opacity past the shape's edge, and the steep step turns that soft
            // slope into a firm line: an opacity of 0.12 already gives half cover.
            const float cover = glm::smoothstep(0.04f, 0.2f, spread.pixels[i].a);
            image.pixels[i] = Over(image.pixels[i], ToPixel(colour) * cover);
        }
    }

    void AddBloom(Image& image, const Image& glow) const {
        const Image halo = glow.Blurred(Pixels(kBloomRadius));
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            const glm::vec4 light = glm::max(halo.pixels[i], 0.0f) * kBloomStrength;
            // Light added this way nears 1 without passing it: 0.5 under a light of 0.4 becomes
            // 0.7. Opacity rises as well, which lets the halo show outside the model.
            image.pixels[i] += light * (1.0f - image.pixels[i]);
        }
    }

    /// From the middle of the picture out to its corners.
    void AddBackdrop(Image& image, const Gradient& paint) const {
        const glm::vec2 middle = glm::vec2(width, height) / 2.0f;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float away = glm::distance(glm::vec2(x, y), middle) / glm::length(middle);
                image.At(x, y) = Over(image.At(x, y), ToPixel(paint.At(away)));
            }
        }
    }

    void RoundCorners(Image& image, float radius) const {
        const glm::vec2 middle = glm::vec2(width, height) / 2.0f;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // How far the pixel's middle lies beyond a rectangle that is inset by the radius.
                // In 100 by 100 with a radius of 10, pixel (0, 0) gives (9.5, 9.5), 13.4 long, and
                // is cleared; pixel (0, 50) gives (9.5, 0) and stays whole.
                const glm::vec2 intoCorner =
                    glm::max(glm::abs(glm::vec2(x, y) + 0.5f - middle) - middle + radius, 0.0f);
                image.At(x, y) *= std::clamp(radius - glm::length(intoCorner) + 0.5f, 0.0f, 1.0f);
            }
        }
    }

    Value recipe;
    RecipeBook& book;
    std::vector<Value> layers;
    int width = 0;
    int height = 0;
};

}  // namespace

std::string BakePortrait(const Value& recipe, RecipeBook& book) {
    return Portrait(recipe, book).Paint().ToPng();
}

}  // namespace Bake
