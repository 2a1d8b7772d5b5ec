/// Characters sorted by place, in squares of the ground. They are many, alike in size and always on the move, and here
/// moving one or finding its neighbours costs the same in a crowd of any size, which it does not in a tree.
#pragma once

#include <array>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/scene/Layers.h"

namespace Engine {

class BodyGrid {
public:
    /// Adds the body, or follows its new bounds.
    void Place(Body& body);
    void Remove(Body& body);
    /// Appends the bodies whose bounds touch the extent, in no order that may be relied on.
    void Collect(const Extent& extent, LayerMask layers, std::vector<Body*>& found) const;

private:
    /// Squares along each axis. Beyond that the grid repeats, and distant places share a square.
    static constexpr unsigned kSide = 64;

    static int SquareAt(unsigned column, unsigned row) {
        return static_cast<int>(row % kSide * kSide + column % kSide);
    }

    /// The first of the bodies whose centres lie in each square; `Body::nextInSquare` leads to the rest.
    std::array<Body*, std::size_t{kSide} * kSide> squares{};
    /// How far any body has ever reached from its centre.
    float widestReach = 0;
};

}  // namespace Engine
