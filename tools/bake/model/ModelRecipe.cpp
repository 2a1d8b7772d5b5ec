/*
 * Turns the layers of a recipe into one model: Assemble gathers palette, glow, bones and clips,
 * then builds the parts. BuildPart and BuildBody lead back to each other through groups, terrain
 * and used models, and hand up plain faces for the caller to append. BuildPart takes its Style by
 * value, so what a part sets reaches its children but not its neighbours. AddParts ties finished
 * groups to bones, and the scale of the whole comes after that.
 */
#include "bake/model/ModelRecipe.h"

#include "bake/core/Noise.h"
#include "bake/model/Rig.h"
#include "bake/model/Shapes.h"
#include "bake/model/Terrain.h"

namespace Bake {
namespace {

// Nested groups count as well as used models: sixteen parts may sit inside one another, and the
// seventeenth fails.
constexpr int kDeepestPart = 16;
/// Where a ring closes to a point, or a plate has no thickness, faces are left that have no area and so no normal.
constexpr float kLeastCross = 1e-6f;

/// What a part takes from the group around it.
struct Style {
    Palette palette;
    Gradient paint;
    bool glows = false;
    int depth = 0;
};

void Append(Faces& faces, const Faces& more, const glm::mat4& place = glm::mat4(1)) {
    for (const Face& face : more) faces.push_back(face.Transformed(place));
}

glm::mat4 ReadPlacement(const Value& part) {
    return Placement(ReadVector(part, "at", glm::vec3(0)), ReadVector(part, "turn", glm::vec3(0)),
                     ReadVector(part, "scale", glm::vec3(1)));
}

// `count` includes the original, and each copy is one more step away from it. If the step scales
// by 0.5 and moves by 1 along X, three copies of the origin land at 0, 1 and 1.5.
Faces Repeated(const Faces& original, const glm::mat4& step, int count) {
    Faces faces;
    for (glm::mat4 place(1); count > 0; --count, place = step * place) Append(faces, original, place);
    return faces;
}

/// Places a part and makes the copies that it asks for.
Faces Arrange(const Value& part, const Faces& shape) {
    Faces faces;
    // The part is placed before it is copied, so "at" sets its distance from the axis of "around"
    // and from the mirror plane. The copies multiply: a row of 3, around 4 and mirrored, makes 24.
    Append(faces, shape, ReadPlacement(part));
    if (const auto row = part.Find("row")) {
        row->Allow({"count", "at", "turn", "scale"});
        faces = Repeated(faces, ReadPlacement(*row), (*row)["count"].Integer(1, 256));
    }
    const int around = part.Integer("around", 1, 1, 256);
    faces = Repeated(faces, glm::mat4_cast(Rotation({0, 360.0f / static_cast<float>(around), 0})), around);
    return part.Flag("mirror", false) ? Repeated(faces, Reflection(), 2) : faces;
}

/// Lightens and darkens faces by chance, so that neighbours in the same light can be told apart.
void Mottle(Faces& faces, float amount) {
    // The seed is the number of faces, so the same part is mottled alike in each bake.
    Dice dice(static_cast<int>(faces.size()));
    for (Face& face : faces) {
        const float factor = 1 + dice.Between(-amount, amount);
        for (Colour& colour : face.colours) colour *= Colour(factor, factor, factor, 1);
    }
}

class Assembler {
public:
    explicit Assembler(RecipeBook& book) : book(book) {}

    /// `recolour` overrides the recipe's own palette.
    Model Assemble(const Value& recipe, const std::optional<Value>& recolour, int depth) {
        const std::vector<Value> layers = book.Layers(recipe);
        Style style;
        style.depth = depth;
        // Palette and glow are gathered from all layers before a part is built, so a later layer
        // can also recolour the parts of an earlier one.
        for (const Value& layer : layers) {
            layer.Allow({"type", "about", "include", "palette", "bones", "clips", "parts", "glow", "scale"});
            if (const auto palette = layer.Find("palette")) style.palette.Add(*palette);
            style.glows = layer.Flag("glow", style.glows);
        }
        if (recolour) style.palette.Add(*recolour);

        Model model;
        // Bones come first, because clips and parts look them up by name.
        model.bones = ReadBones(layers);
        model.clips = ReadClips(layers, model.bones);
        for (const Value& layer : layers) {
            if (const auto parts = layer.Find("parts")) AddParts(model, *parts, style);
        }
        if (const auto scale = FindInLayers(layers, "scale")) Resize(model, scale->Number());
        // Done after the resize, so that the limit applies to the final size. The negated test
        // also drops faces whose length is NaN.
        std::erase_if(model.faces, [](const Face& face) { return !(glm::length(face.Cross()) > kLeastCross); });
        if (model.faces.empty()) recipe.Fail("the model has nothing to show");
        return model;
    }

private:
    /// A plain list for a model without bones, else lists by bone.
    void AddParts(Model& model, const Value& parts, const Style& style) {
        if (parts.IsList()) {
            Append(model.faces, BuildGroup(parts, style));
            return;
        }
        for (const auto& [names, group] : parts.Members()) {
            Faces faces = BuildGroup(group, style);
            // The group is built once and copied for each bone. Its corners are already in the
            // model's space, so they are not moved to the bone.
            for (const BoneChoice bone : ChooseBones(model.bones, names, group)) {
                for (Face& face : faces) face.bone = bone.index;
                Append(model.faces, faces, bone.reflected ? Reflection() : glm::mat4(1));
            }
        }
    }

    Faces BuildGroup(const Value& parts, const Style& style) {
        Faces faces;
        for (const Value& part : parts.Items()) Append(faces, BuildPart(part, style));
        return faces;
    }

    Faces BuildPart(const Value& part, Style style) {
        part.Allow({"name",   "box",     "ball",  "rock",  "lathe", "limb",    "plate",  "group",
                    "use",    "terrain", "sides", "taper", "bevel", "rough",   "seed",   "arc",
                    "twist",  "open",    "wide",  "thick", "ridge", "palette", "colour", "glow",
                    "mottle", "at",      "turn",  "scale", "row",   "around",  "mirror"});
        if (++style.depth > kDeepestPart) part.Fail("models use each other in a circle");
        if (const auto colour = part.Find("colour")) style.paint = style.palette.ReadGradient(*colour);
        style.glows = part.Flag("glow", style.glows);

        Faces faces = Arrange(part, BuildBody(part, style));
        Mottle(faces, part.Number("mottle", 0));
        return faces;
    }

    Faces BuildBody(const Value& part, const Style& style) {
        if (const auto group = part.Find("group")) return BuildGroup(*group, style);
        if (const auto other = part.Find("use")) {
            // Only the palette and the depth are handed on. The used model takes its paint and
            // glow from its own recipe.
            Faces faces = Assemble(book.Follow(*other, ""), part.Find("palette"), style.depth).faces;
            // Bone numbers of the used model mean nothing here, so its faces go back to 0 until
            // AddParts sets them.
            for (Face& face : faces) face.bone = 0;
            return faces;
        }
        if (const auto terrain = part.Find("terrain")) {
            return BuildTerrain(*terrain, style.palette, [&](const Value& thing) { return BuildPart(thing, style); });
        }
        auto faces = BuildShape(part, style.paint);
        if (!faces) part.Fail("the part has no shape");
        for (Face& face : *faces) face.glows = style.glows;
        return *faces;
    }

    static void Resize(Model& model, float scale) {
        for (Face& face : model.faces) {
            for (glm::vec3& corner : face.corners) corner *= scale;
        }
        // Bones and moves must grow with the corners, or posed faces would come away from their
        // joints. Turns and scales are not lengths and stay.
        for (Bone& bone : model.bones) bone.position *= scale;
        for (Clip& clip : model.clips) {
            for (Pose& pose : clip.frames) {
                for (BonePose& bone : pose) bone.move *= scale;
            }
        }
    }

    RecipeBook& book;
};

}  // namespace

Model ReadModel(const Value& recipe, RecipeBook& book) {
    return Assembler(book).Assemble(recipe, std::nullopt, 0);
}

}  // namespace Bake
