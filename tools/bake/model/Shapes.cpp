/*
 * Builds the faces of a single shape, before the part is placed or copied. Box, Ball, Lathe and
 * Limb make rings with Ellipse and let Loft stretch a skin between them, while Rock and Plate put
 * triangles together themselves. Colours come from Loft, which steps the paint from ring to ring,
 * or from PaintUpward, which follows the height and overwrites what was there. Faces without area
 * can be left in the result, and the assembler drops them later.
 */
#include "bake/model/Shapes.h"

#include <algorithm>
#include <numbers>

#include "bake/core/Noise.h"

namespace Bake {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kMostSides = 96;

/// Corners in the order of a turn from +Z toward +X, when the next ring lies above.
using Ring = std::vector<glm::vec3>;

Face Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    return {.corners = {a, b, c}};
}

float Fraction(size_t index, size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

Faces PaintUpward(Faces faces, const Gradient& paint) {
    float low = INFINITY;
    float high = -INFINITY;
    for (const Face& face : faces) {
        for (const glm::vec3& corner : face.corners) {
            low = std::min(low, corner.y);
            high = std::max(high, corner.y);
        }
    }
    for (Face& face : faces) {
        // The small addend keeps a shape that lies flat, where `high` equals `low`, from dividing
        // by zero. It gets the paint at 0 all over.
        for (size_t i = 0; i < 3; ++i) face.colours[i] = paint.At((face.corners[i].y - low) / (high - low + 1e-6f));
    }
    return faces;
}

/// Stretches a skin over rings, each of which repeats its first corner last unless it is an arc.
Faces Loft(const std::vector<Ring>& rings, const Gradient& paint, bool capped) {
    Faces faces;
    // There must be a ring, or the subtraction wraps round, and all rings must have the same
    // number of corners.
    const size_t last = rings.size() - 1;
    for (size_t level = 0; level < last; ++level) {
        const Ring& low = rings[level];
        const Ring& high = rings[level + 1];
        // Colours go by the number of the ring, not by its height: the middle one of three gets
        // the paint at 0.5.
        const Colour below = paint.At(Fraction(level, last));
        const Colour above = paint.At(Fraction(level + 1, last));
        for (size_t i = 0; i + 1 < low.size(); ++i) {
            faces.push_back({.corners = {low[i], low[i + 1], high[i + 1]}, .colours = {below, below, above}});
            faces.push_back({.corners = {low[i], high[i + 1], high[i]}, .colours = {below, above, above}});
        }
    }
    // The caps are fans from corner 0, wound opposite ways so that the lower one faces down and
    // the upper one up. The repeated last corner is left out: a ring of 5 entries gives two
    // triangles.
    for (size_t i = 1; capped && i + 2 < rings[0].size(); ++i) {
        faces.push_back(Triangle(rings[0][0], rings[0][i + 1], rings[0][i]));
        faces.back().colours.fill(paint.At(0));
        faces.push_back(Triangle(rings[last][0], rings[last][i], rings[last][i + 1]));
        faces.back().colours.fill(paint.At(1));
    }
    return faces;
}

/// An ellipse, or the part of one that is centred on `forward`. A whole one has a flat side there.
Ring Ellipse(glm::vec3 centre, glm::vec3 right, glm::vec3 forward, int sides, float arc = 360, float twist = 0) {
    const bool whole = arc >= 360;
    const float step = glm::radians(arc) / static_cast<float>(sides);
    // Half a step puts the flat side in front: 4 sides have corners at 45, 135, 225 and 315
    // degrees. An arc is centred instead: 180 degrees over 2 sides gives -90, 0 and 90.
    const float start = glm::radians(twist) + (whole ? step / 2 : -glm::radians(arc) / 2);
    Ring ring;
    for (int corner = 0; corner <= sides; ++corner) {
        // The remainder brings a whole ring back to exactly its first corner, so that rounding
        // leaves no gap.
        const float angle = start + step * static_cast<float>(whole ? corner % sides : corner);
        ring.push_back(centre + right * std::sin(angle) + forward * std::cos(angle));
    }
    return ring;
}

Faces Box(const Value& size, const Value& part, const Gradient& paint) {
    const glm::vec3 half = ReadVector(size) / 2.0f;
    const float taper = part.Number("taper", 1);
    const auto ring = [&](float y, float scale) {
        // Corners at 45 degrees reach only 0.707 of the radius along each axis, so a half width of
        // 1 needs a radius of 1.414.
        const float reach = scale * std::numbers::sqrt2_v<float>;
        return Ellipse({0, y, 0}, {half.x * reach, 0, 0}, {0, 0, half.z * reach}, 4);
    };
    const float bevel = part.Number("bevel", 0);
    if (bevel <= 0) return Loft({ring(-half.y, 1), ring(half.y, taper)}, paint, true);
    // With a size of 2, a taper of 1 and a bevel of 0.2, the top ring shrinks to 0.8 over the last
    // 0.2 of the height.
    const float inset = taper - bevel / std::min(half.x, half.z);
    // Painted by height, since Loft would put the halfway colour at the start of the bevel.
    return PaintUpward(Loft({ring(-half.y, 1), ring(half.y - bevel, taper), ring(half.y, inset)}, paint, true), paint);
}

Faces Ball(const Value& size, const Value& part, const Gradient& paint) {
    const glm::vec3 half = ReadVector(size) / 2.0f;
    const int sides = part.Integer("sides", 6, 3, kMostSides);
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * Fraction(band, bands);
        // Set to zero at the poles, because the sine of a rounded pi is not quite zero. The end
        // rings are points, so the ball needs no caps.
        const float girth = band % bands == 0 ? 0 : std::sin(angle);
        rings.push_back(
            Ellipse({0, -half.y * std::cos(angle), 0}, {half.x * girth, 0, 0}, {0, 0, half.z * girth}, sides));
    }
    return Loft(rings, paint, false);
}

/// An icosahedron whose corners are pushed in and out by chance.
Faces Rock(const Value& size, const Value& part, const Gradient& paint) {
    const glm::vec3 half = ReadVector(size) / 2.0f;
    const float rough = part.Number("rough", 0.18f);
    Dice dice(part.Integer("seed", 1, 0, 9999));
    const auto corner = [&](glm::vec3 direction) {
        for (int axis = 0; axis < 3; ++axis) direction[axis] += dice.Between(-rough, rough);
        return direction * half;
    };
    // The dice are shared, so the order of top, bottom and belt is part of the result: another
    // order would change the rock that a seed gives.
    const glm::vec3 top = corner({0, 0.9f, 0});
    const glm::vec3 bottom = corner({0, -0.9f, 0});
    Ring belt;
    for (int i = 0; i < 10; ++i) {
        const float angle = 2 * kPi * Fraction(i, 10);
        belt.push_back(corner({std::sin(angle), i % 2 == 0 ? -0.5f : 0.5f, std::cos(angle)}));
    }
    Faces faces;
    // Even belt corners are low and odd ones high. Each round adds a triangle at the bottom, two
    // in the belt and one at the top, so 5 rounds make the 20 faces.
    for (size_t i = 0; i < 10; i += 2) {
        const auto at = [&](size_t step) { return belt[(i + step) % 10]; };
        faces.insert(faces.end(), {Triangle(bottom, at(2), at(0)), Triangle(at(0), at(2), at(1)),
                                   Triangle(at(1), at(2), at(3)), Triangle(at(1), at(3), top)});
    }
    return PaintUpward(faces, paint);
}

/// Rings of [height, radius], with perhaps another radius along Z and a shift along Z.
Faces Lathe(const Value& profile, const Value& part, const Gradient& paint) {
    const int sides = part.Integer("sides", 6, 1, kMostSides);
    const float arc = part.Number("arc", 360);
    const float twist = part.Number("twist", 0);
    std::vector<Ring> rings;
    for (const Value& entry : profile.Items(2)) {
        const auto ring = entry.Numbers(2, 4);
        const float depth = ring.size() > 2 ? ring[2] : ring[1];
        const float shift = ring.size() > 3 ? ring[3] : 0;
        // The number of rings so far is the index of this one, so a twist of 10 turns the third
        // ring by 20 degrees.
        rings.push_back(Ellipse({0, ring[0], shift}, {ring[1], 0, 0}, {0, 0, depth}, sides, arc,
                                twist * static_cast<float>(rings.size())));
    }
    return Loft(rings, paint, arc >= 360 && !part.Flag("open", false));
}

/// A tube through points of [x, y, z, radius].
Faces Limb(const Value& path, const Value& part, const Gradient& paint) {
    std::vector<glm::vec3> points;
    std::vector<float> radii;
    for (const Value& entry : path.Items(2)) {
        const auto point = entry.Numbers(4, 4);
        points.emplace_back(point[0], point[1], point[2]);
        radii.push_back(point[3]);
    }
    const int sides = part.Integer("sides", 4, 3, kMostSides);
    const float wide = part.Number("wide", 1);
    std::vector<Ring> rings;
    glm::vec3 right(1, 0, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        // An inner point takes its direction from the neighbours on both sides, which tilts its
        // ring halfway into the bend. An end has only one neighbour to go by.
        const glm::vec3 span = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        if (glm::length(span) < 1e-5f) path.Fail("the path stands still or doubles back");
        const glm::vec3 along = glm::normalize(span);
        // Each ring takes its bearings from the one before, so that the tube does not twist.
        if (std::abs(glm::dot(right, along)) > 0.99f) right = glm::vec3(along.y, along.z, along.x);
        // Takes out of `right` what runs along the path, so that the ring stands square to it.
        // Where the two nearly coincide almost nothing would be left, hence the other axis chosen
        // just before.
        right = glm::normalize(right - along * glm::dot(right, along));
        rings.push_back(Ellipse(points[i], right * radii[i] * wide, glm::cross(right, along) * radii[i], sides));
    }
    return Loft(rings, paint, true);
}

float SignedArea(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // Twice the area as seen from +Z, positive when the corners run anticlockwise.
    return glm::cross(b - a, c - a).z;
}

/// Fills an anticlockwise outline by cutting off one corner after another.
Faces FillOutline(Ring outline, const Value& source) {
    Faces faces;
    for (size_t tried = 0; outline.size() >= 3;) {
        const glm::vec3 a = outline.back();
        const glm::vec3 b = outline[0];
        const glm::vec3 c = outline[1];
        // The corner at `b` can be cut off only if no other point lies in its triangle or on its
        // edges.
        const bool blocked = std::any_of(outline.begin() + 2, outline.end() - 1, [&](glm::vec3 point) {
            return SignedArea(a, b, point) >= 0 && SignedArea(b, c, point) >= 0 && SignedArea(c, a, point) >= 0;
        });
        // The tolerance lets a corner on a straight line be cut too, which leaves a face without
        // area.
        if (SignedArea(a, b, c) > -1e-7f && !blocked) {
            faces.push_back(Triangle(a, b, c));
            outline.erase(outline.begin());
            tried = 0;
        } else {
            // Each cut resets the count, so this fails only once a whole round has found no corner
            // to cut.
            if (++tried > outline.size()) source.Fail("the outline crosses itself");
            std::rotate(outline.begin(), outline.begin() + 1, outline.end());
        }
    }
    return faces;
}

/// An outline of [x, y] points given a thickness along Z. With a "ridge" it is thick only there and sharp all round.
Faces Plate(const Value& points, const Value& part, const Gradient& paint) {
    Ring outline;
    for (const Value& entry : points.Items(3)) {
        const auto point = entry.Numbers(2, 2);
        outline.emplace_back(point[0], point[1], 0);
    }
    const auto next = [&](size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0;
    // Triangles from the origin add up to the signed area. A clockwise outline comes out negative
    // and is reversed, or its faces would point inward.
    for (size_t i = 0; i < outline.size(); ++i) area += SignedArea({}, outline[i], next(i));
    if (area < 0) std::ranges::reverse(outline);

    const glm::vec3 half(0, 0, part.Number("thick", 0) / 2);
    Faces faces;
    if (const auto ridge = part.Find("ridge")) {
        const auto point = ridge->Numbers(2, 2);
        const glm::vec3 peak(point[0], point[1], 0);
        // Each edge gets a triangle to the front peak and one, wound the other way, to the back
        // peak: 4 points make 8 faces.
        for (size_t i = 0; i < outline.size(); ++i) {
            faces.insert(faces.end(),
                         {Triangle(outline[i], next(i), peak + half), Triangle(next(i), outline[i], peak - half)});
        }
        return PaintUpward(faces, paint);
    }
    for (const Face& face : FillOutline(outline, points)) {
        const auto [a, b, c] = face.corners;
        faces.push_back(Triangle(a + half, b + half, c + half));
        // Without thickness there is only the front, and the side faces below collapse to no area.
        if (half.z > 0) faces.push_back(Triangle(a - half, c - half, b - half));
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        faces.insert(faces.end(), {Triangle(outline[i] - half, next(i) - half, next(i) + half),
                                   Triangle(outline[i] - half, next(i) + half, outline[i] + half)});
    }
    return PaintUpward(faces, paint);
}

}  // namespace

std::optional<Faces> BuildShape(const Value& part, const Gradient& paint) {
    using Builder = Faces (*)(const Value&, const Value&, const Gradient&);
    constexpr std::pair<std::string_view, Builder> kShapes[] = {{"box", Box},     {"ball", Ball}, {"rock", Rock},
                                                                {"lathe", Lathe}, {"limb", Limb}, {"plate", Plate}};
    // The first name in the table that the part has wins, so "box" goes before "ball". If it has
    // none, the caller reports it.
    for (const auto& [name, build] : kShapes) {
        if (const auto outline = part.Find(name)) return build(*outline, part, paint);
    }
    return std::nullopt;
}

}  // namespace Bake
