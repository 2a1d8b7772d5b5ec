/*
 * Holds the arithmetic for transformed points and areas, and reads insets, anchors and alignments
 * from JSON. Each may be written in several forms, told apart by the kind of JSON value and its
 * length. An alignment is read as anchors first, so it takes the same names and forms.
 */
#include "engine/ui/Geometry.h"

#include <utility>

#include "engine/core/Json.h"

namespace Engine {
namespace {

// Fractions of the parent, with y pointing up. A place with equal corners is a point; the `fill`
// names stretch along one axis or both.
const std::pair<std::string_view, Anchors> kAnchorNames[] = {
    {"top-left", {{0, 1}, {0, 1}}},     {"top", {{0.5f, 1}, {0.5f, 1}}},    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},   {"right", {{1, 0.5f}, {1, 0.5f}}},  {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},  {"bottom", {{0.5f, 0}, {0.5f, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},         {"fill-top", {{0, 1}, {1, 1}}},     {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}},   {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
};

float& EdgeNamed(Insets& insets, const JsonInput& member) {
    if (member.Key() == "left") return insets.min.x;
    if (member.Key() == "bottom") return insets.min.y;
    if (member.Key() == "right") return insets.max.x;
    if (member.Key() == "top") return insets.max.y;
    member.Fail("expected left, top, right or bottom");
}

}  // namespace

// Solves the two axis equations for the point before the transform. With origin (10, 0) and axes
// (2, 0) and (0, 2), the point (14, 6) gives (2, 3). Axes that span no area have no inverse and
// give zero.
Vector2 Affine::Undo(Vector2 point) const {
    const float determinant = Determinant();
    if (determinant == 0) return Vector2(0);
    const Vector2 offset = point - origin;
    return Vector2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / determinant;
}

Area Affine::Around(const Area& area) const {
    const Vector2 center = (*this)(area.Center());
    const Vector2 half = area.Size() / 2.0f;
    // The absolute values give the farthest reach of any corner, whatever the rotation. An area of
    // 4 x 2 after a quarter turn has a reach of (1, 2), so it becomes 2 x 4.
    const Vector2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
    return {center - reach, center + reach};
}

void JsonCodec<Insets>::Read(Insets& insets, const JsonInput& in) {
    if (in.IsObject()) {
        // Edges that are not named keep the value they had.
        for (std::size_t index = 0; index < in.ObjectSize(); ++index) {
            const JsonInput member = in.At(index);
            EdgeNamed(insets, member) = member.AsFloat();
        }
    } else if (in.IsArray() && in.ArraySize() == 4) {
        const auto edges = ReadAs<Vector4>(in);
        // Written as left, top, right, bottom, but stored as lower left and upper right: [10, 20,
        // 30, 40] becomes (10, 40) and (30, 20).
        insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
    } else {
        // Two values: `x` for left and right, `y` for bottom and top.
        insets.min = insets.max = ReadAs<Vector2>(in);
    }
}

void JsonCodec<Alignment>::Read(Alignment& alignment, const JsonInput& in) {
    const auto anchors = ReadAs<Anchors>(in);
    // Refuses names that stretch, such as `fill`, whose corners differ.
    if (anchors.min != anchors.max) in.Fail("expected a point, not " + in.Dump());
    alignment.at = anchors.min;
}

void JsonCodec<Anchors>::Read(Anchors& anchors, const JsonInput& in) {
    if (in.IsText()) {
        const auto* found = std::find_if(std::begin(kAnchorNames), std::end(kAnchorNames),
                                         [&](const auto& entry) { return entry.first == in.AsText(); });
        if (found == std::end(kAnchorNames)) in.Fail("not the name of a place: " + in.Dump());
        anchors = found->second;
    } else if (in.IsArray() && in.ArraySize() == 4) {
        const auto corners = ReadAs<Vector4>(in);
        // Unlike insets, these are the lower left corner and then the upper right, each as x and
        // y.
        anchors = {{corners[0], corners[1]}, {corners[2], corners[3]}};
    } else {
        anchors.min = anchors.max = ReadAs<Vector2>(in);
    }
}

}  // namespace Engine
