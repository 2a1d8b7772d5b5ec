/*
 * Keeps bodies in linked lists, one for each ground square, chosen by the body's centre. Place and
 * Remove relink a body, and Collect searches an extent widened by the widest reach seen.
 */
#include "engine/physics/BodyGrid.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kSquareSize = 2;

/// Unsigned, so that negative places wrap round like all others.
unsigned SlotOf(float coordinate) {
    // With squares of 2, -1 falls in slot -1, which wraps to 4294967295 and lands in column 63 of
    // 64.
    return static_cast<unsigned>(FloorToInt(coordinate / kSquareSize));
}

}  // namespace

void BodyGrid::Place(Body& body) {
    const Vector3 reach = (body.bounds.max - body.bounds.min) / 2.0f;
    const Vector3 center = body.bounds.min + reach;
    // Updated even if the square stays the same, since Collect would otherwise miss a body that
    // grew in place.
    widestReach = std::max({widestReach, reach.x, reach.z});

    const int square = SquareAt(SlotOf(center.x), SlotOf(center.z));
    if (body.square == square) return;
    Remove(body);
    body.square = square;
    body.nextInSquare = std::exchange(squares[square], &body);
}

void BodyGrid::Remove(Body& body) {
    if (!body.square) return;
    // Follows the links themselves, so the first body needs no special case.
    Body** link = &squares[*body.square];
    while (*link != &body) link = &(*link)->nextInSquare;
    *link = body.nextInSquare;
    body.square.reset();
}

void BodyGrid::Collect(const Extent& extent, LayerMask layers, std::vector<Body*>& found) const {
    const Extent centers = extent.Grown(widestReach);
    const unsigned firstColumn = SlotOf(centers.min.x);
    const unsigned firstRow = SlotOf(centers.min.z);
    // Capped so that a wide extent visits no square twice. Centres from -3 to 1 span slots -2 to
    // 0: a difference of 2, so three columns.
    const unsigned lastColumn = std::min(SlotOf(centers.max.x) - firstColumn, kSide - 1);
    const unsigned lastRow = std::min(SlotOf(centers.max.z) - firstRow, kSide - 1);

    for (unsigned row = 0; row <= lastRow; ++row) {
        for (unsigned column = 0; column <= lastColumn; ++column) {
            for (Body* body = squares[SquareAt(firstColumn + column, firstRow + row)]; body;
                 body = body->nextInSquare) {
                // Distant places share squares, so the bounds must be tested too.
                if (body->bounds.Touches(extent) && layers.Contains(body->layer)) found.push_back(body);
            }
        }
    }
}

}  // namespace Engine
