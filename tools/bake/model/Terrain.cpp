/*
 * Builds the ground as coloured triangles and then scatters copies of other shapes over it. The
 * recipe is read once into patches, hills and trails, and from then on those lists are only looked
 * up. Ground corners and scattered things take their height from the same hill lookup, so things
 * stand on the surface the hills describe. A triangle gets one colour, taken at its centre: base,
 * then patches, then the hill that replaces both, then trails on top. Chance comes from cell
 * numbers and fixed seeds, so the order of recipe entries matters.
 */
#include "bake/model/Terrain.h"

#include <algorithm>

#include "bake/core/Noise.h"

namespace Bake {
namespace {

/// How far, in cells, a corner of the mosaic strays from the grid.
constexpr float kStray = 0.3f;
/// How far, in units, the edge of a trail wanders.
constexpr float kWander = 1.1f;
// Half the width, in units, of the band in which a trail's colour fades into the ground.
constexpr float kTrailBlur = 0.6f;
// Measured in steps of noise, not in units of length, so larger patches get wider soft edges.
constexpr float kPatchBlur = 0.05f;

/// Two sizes of hills, the smaller to roughen the outlines of the larger.
float Blotches(glm::vec2 point, float size, int seed) {
    const glm::vec2 scaled = point / size;
    // The weights add up to 1, which keeps the sum within the noise's own range. A call uses up
    // both `seed` and `seed + 1`, which is why callers that count seeds go up by two.
    return 0.72f * SmoothNoise(scaled.x, scaled.y, seed) +
           0.28f * SmoothNoise(scaled.x * 2.7f, scaled.y * 2.7f, seed + 1);
}

// A missing key counts as an empty list, which makes patches, hills, trails and strewn things
// optional.
std::vector<Value> Listed(const Value& recipe, std::string_view key) {
    return recipe.Find(key) ? recipe[key].Items() : std::vector<Value>();
}

/// A road, a river or, with a single point, a clearing.
struct Trail {
    // Must hold at least one point, because DistanceToEdge reads the first without looking.
    std::vector<glm::vec2> points;
    float width = 0;
    Gradient paint;
    bool glows = false;

    /// Negative on the trail.
    float DistanceToEdge(glm::vec2 point) const {
        float nearest = glm::distance(point, points[0]);
        for (size_t i = 1; i < points.size(); ++i) {
            const glm::vec2 span = points[i] - points[i - 1];
            // How far along the segment the point lies, later clamped so that trails get round
            // ends. From (0, 0) to (10, 0), the point (13, 4) gives 1.3, clamped to 1, and so a
            // distance of 5. The small addend avoids 0 / 0 where two points coincide.
            const float t = glm::dot(point - points[i - 1], span) / (glm::dot(span, span) + 1e-6f);
            nearest = std::min(nearest, glm::distance(point, points[i - 1] + span * std::clamp(t, 0.0f, 1.0f)));
        }
        return nearest - width / 2;
    }
};

struct Patch {
    Colour colour;
    float size = 0;
    // The noise level below which the patch shows: a higher value covers more ground.
    float cover = 0;
};

/// A mountain, a plateau or a crater.
struct Hill {
    glm::vec2 middle{0};
    float radius = 0;
    /// Heights from the rim inward; the colours run the same way.
    std::vector<float> profile;
    Gradient paint;
    // The share by which noise raises or lowers the height: 0.2 turns a height of 10 into 8 to 12.
    float rough = 0;

    /// From 0 at the ragged rim to 1 in the middle, and negative outside.
    float Inward(glm::vec2 point) const {
        const float away = glm::distance(point, middle) / radius;
        // Noise puts the rim anywhere from about 0.75 to 1.5 radii out. Beyond 1.5 even a noise of
        // 0 leaves 1 - 1.5 * 0.67, just below 0, so the noise needn't be worked out.
        return away > 1.5f ? -1 : 1 - away * (0.67f + 0.66f * Blotches(point, radius / 2.2f, 21));
    }

    float HeightAt(glm::vec2 point) const {
        const float inward = Inward(point);
        if (inward <= 0) return 0;
        const float position = inward * static_cast<float>(profile.size() - 1);
        // Held to the last pair, so that an inward of exactly 1 doesn't read past the end. With
        // the profile 0, 10, 12 an inward of 0.75 gives position 1.5, and so a height of 11 before
        // roughening. The subtraction needs two heights or more, which ReadHill asks for.
        const auto before = std::min(static_cast<size_t>(position), profile.size() - 2);
        const float height = std::lerp(profile[before], profile[before + 1], position - static_cast<float>(before));
        return height * (1 + rough * (2 * Blotches(point, radius / 5, 23) - 1));
    }
};

Hill ReadHill(const Value& entry, const Palette& palette) {
    entry.Allow({"name", "at", "radius", "profile", "colour", "rough"});
    const auto at = entry["at"].Numbers(2, 2);
    if (entry["radius"].Number() <= 0) entry["radius"].Fail("expected more than 0");
    // Filled in by position, so this order must match the order of Hill's fields.
    return {{at[0], at[1]},
            entry["radius"].Number(),
            entry["profile"].Numbers(2, 32),
            palette.ReadGradient(entry["colour"]),
            entry.Number("rough", 0)};
}

class Terrain {
public:
    Terrain(const Value& recipe, const Palette& palette)
        : size(recipe["size"].Number()),
          cells(recipe["cells"].Integer(1, 256)),
          grain(recipe.Number("grain", 0)),
          base(palette.ReadGradient(recipe["colour"])) {
        for (const Value& patch : Listed(recipe, "patches")) {
            patch.Allow({"name", "colour", "size", "cover"});
            // Blotches divides by the size, so 0 can't be let through.
            if (patch["size"].Number() <= 0) patch["size"].Fail("expected more than 0");
            patches.push_back({palette.Read(patch["colour"]), patch["size"].Number(), patch["cover"].Number()});
        }
        for (const Value& entry : Listed(recipe, "hills")) hills.push_back(ReadHill(entry, palette));
        for (const Value& entry : Listed(recipe, "trails")) {
            entry.Allow({"name", "colour", "width", "points", "glow"});
            Trail trail{{}, entry["width"].Number(), palette.ReadGradient(entry["colour"]), entry.Flag("glow", false)};
            for (const Value& point : entry["points"].Items(1)) {
                const auto numbers = point.Numbers(2, 2);
                trail.points.emplace_back(numbers[0], numbers[1]);
            }
            trails.push_back(std::move(trail));
        }
    }

    // Neighbouring tiles work out their shared corners separately, yet meet without gaps, because
    // Corner depends on nothing but the grid numbers.
    Faces Mosaic() const {
        Faces faces;
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                std::array corners{Corner(column, row), Corner(column, row + 1), Corner(column + 1, row + 1),
                                   Corner(column + 1, row)};
                // Moving the start by one corner cuts the cell along its other diagonal while
                // keeping the direction in which the corners run.
                if (Hash(column, row, 3) < 0.5f) std::ranges::rotate(corners, corners.begin() + 1);
                faces.push_back(Tile({corners[0], corners[1], corners[2]}, Hash(column, row, 4)));
                faces.push_back(Tile({corners[0], corners[2], corners[3]}, Hash(column, row, 5)));
            }
        }
        return faces;
    }

    /// Copies `thing` at random within a square band, off the trails or only on them.
    void Strew(const Value& entry, const Faces& thing, int seed, Faces& faces) const {
        // Half the width of the square left empty in the middle, then half that of the whole
        // square.
        const auto band = entry["band"].Numbers(2, 2);
        const auto scales = entry["sizes"].Numbers(2, 2);
        const bool onTrails = entry.Flag("onTrails", false);
        const float clumps = entry.Number("clumps", 0);
        const auto middle = entry.Find("middle") ? entry["middle"].Numbers(2, 2) : std::vector<float>{0, 0};
        const auto heights = entry.Find("heights") ? entry["heights"].Numbers(2, 2) : std::vector{0.0f, INFINITY};
        Dice dice(seed);
        // Counts attempts, not copies: a spot that is turned down isn't replaced.
        for (int tries = entry["tries"].Integer(1, 100000); tries > 0; --tries) {
            // Braces fix the order of the two draws, which the arguments of a plain call would
            // not.
            const glm::vec2 offset{dice.Between(-band[1], band[1]), dice.Between(-band[1], band[1])};
            const glm::vec2 point = glm::vec2(middle[0], middle[1]) + offset;
            if (std::max(std::abs(offset.x), std::abs(offset.y)) < band[0] || IsOnTrail(point) != onTrails) continue;
            // Leaves things only where the noise is high, in groups whose size follows `clumps`.
            if (clumps > 0 && Blotches(point, clumps, seed) < 0.58f) continue;
            const float height = SummitAt(point).height;
            if (height < heights[0] || height > heights[1]) continue;
            const float yaw = dice.Between(0, 360);
            const glm::mat4 place =
                Placement({point.x, height, point.y}, {0, yaw, 0}, glm::vec3(dice.Between(scales[0], scales[1])));
            for (const Face& face : thing) faces.push_back(face.Transformed(place));
        }
    }

private:
    struct Summit {
        // Stays null where no hill rises above 0, and the flat ground's colour then shows.
        const Hill* hill = nullptr;
        float height = 0;
    };

    /// Where hills overlap, the highest counts.
    Summit SummitAt(glm::vec2 point) const {
        Summit summit;
        for (const Hill& hill : hills) {
            // Only a greater height replaces the last, so of two equal hills the first listed
            // wins, and the ground never sinks below 0.
            if (const float height = hill.HeightAt(point); height > summit.height) summit = {&hill, height};
        }
        return summit;
    }

    glm::vec3 Corner(int column, int row) const {
        const auto along = [&](int index, int axis) {
            const float stray = (Hash(column, row, axis) * 2 - 1) * kStray;
            // Centres the ground on the origin: with a size of 100 and 50 cells, an unstrayed
            // index of 25 lands at 0 and index 0 at -50.
            return ((static_cast<float>(index) + stray) / static_cast<float>(cells) - 0.5f) * size;
        };
        const glm::vec2 point(along(column, 1), along(row, 2));
        return {point.x, SummitAt(point).height, point.y};
    }

    // Tests the plain edge, without the wander that Tile adds to the painted one.
    bool IsOnTrail(glm::vec2 point) const {
        return std::ranges::any_of(trails, [point](const Trail& trail) { return trail.DistanceToEdge(point) < 0; });
    }

    Face Tile(const std::array<glm::vec3, 3>& corners, float chance) const {
        Face face{.corners = corners};
        const glm::vec2 point(face.Centre().x, face.Centre().z);
        // Stretches the middle half of the noise, 0.25 to 0.75, over the gradient's run from 0 to
        // 1.
        Colour colour = base.At(Blotches(point, 14, 7) * 2 - 0.5f);
        int seed = 10;
        for (const Patch& patch : patches) {
            // Each patch takes its own pair of seeds by its place in the list, so inserting one
            // reshapes those after it.
            const float depth = patch.cover - Blotches(point, patch.size, seed += 2);
            colour = glm::mix(colour, patch.colour, glm::smoothstep(-kPatchBlur, kPatchBlur, depth));
        }
        if (const Hill* hill = SummitAt(point).hill) colour = hill->paint.At(hill->Inward(point));
        const float wander = (Blotches(point, 4, 5) * 2 - 1) * kWander;
        for (const Trail& trail : trails) {
            const float share = 1 - glm::smoothstep(-kTrailBlur, kTrailBlur, trail.DistanceToEdge(point) + wander);
            colour = glm::mix(colour, trail.paint.At(Blotches(point, 5, 3) * 2 - 0.5f), share);
            // The last trail to cover more than half decides, so a dull trail laid over a glowing
            // one puts out the glow.
            if (share > 0.5f) face.glows = trail.glows;
        }
        face.colours.fill(Colour(glm::vec3(colour) * (1 + (chance * 2 - 1) * grain), 1));
        return face;
    }

    float size;
    int cells;
    float grain;
    Gradient base;
    std::vector<Patch> patches;
    std::vector<Hill> hills;
    std::vector<Trail> trails;
};

}  // namespace

Faces BuildTerrain(const Value& recipe, const Palette& palette, const std::function<Faces(const Value&)>& buildPart) {
    recipe.Allow({"size", "cells", "grain", "colour", "patches", "hills", "trails", "strewn"});
    const Terrain terrain(recipe, palette);
    Faces faces = terrain.Mosaic();
    int seed = 100;
    for (const Value& entry : Listed(recipe, "strewn")) {
        entry.Allow({"part", "tries", "band", "sizes", "onTrails", "clumps", "middle", "heights"});
        // The part is built once per entry and then copied. Seeds run 102, 104 and so on, so an
        // entry added at the end leaves the earlier ones where they were.
        terrain.Strew(entry, buildPart(entry["part"]), seed += 2, faces);
    }
    return faces;
}

}  // namespace Bake
