/// The flat geometry of the interface. Y is up.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace Engine {

class JsonInput;

/// Space along four edges. Files write one number, [x, y], [left, top, right, bottom], or an object with those names.
struct Insets {
    /// Left and bottom.
    Vector2 min;
    /// Right and top.
    Vector2 max;

    Vector2 Total() const { return min + max; }
    bool operator==(const Insets&) const = default;
};

/// An upright rectangle.
struct Area {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    /// By fractions of the size, from the bottom left.
    Vector2 At(Vector2 fraction) const { return min + Size() * fraction; }
    Vector2 Center() const { return At(Vector2(0.5f)); }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Area Shrunk(const Insets& insets) const { return {min + insets.min, max - insets.max}; }
    Area Grown(float amount) const { return {min - amount, max + amount}; }
    Area Moved(Vector2 offset) const { return {min + offset, max + offset}; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// A place in a rectangle, as fractions from its bottom left. Files write "top-left", "top", "center"... or [x, y].
struct Alignment {
    Vector2 at{0.5f};
};

/// The part of its parent that a rectangle hangs on. Along an axis where the two differ, it stretches.
struct Anchors {
    Vector2 min;
    Vector2 max;
};

/// A map from one plane to another.
struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    /// What a transform in space does, seen along Z.
    static Affine Flatten(const Matrix4& matrix) {
        return {Vector2(matrix[0]), Vector2(matrix[1]), Vector2(matrix[3])};
    }

    Vector2 Turn(Vector2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vector2 operator()(Vector2 point) const { return origin + Turn(point); }
    Affine operator*(const Affine& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), (*this)(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The point that is mapped to this one; zero when the plane is squashed flat.
    Vector2 Undo(Vector2 point) const;
    /// The smallest area around the mapped corners.
    Area Around(const Area& area) const;
};

template <class T>
struct JsonCodec;

template <>
struct JsonCodec<Insets> {
    static void Read(Insets& insets, const JsonInput& in);
};

template <>
struct JsonCodec<Alignment> {
    static void Read(Alignment& alignment, const JsonInput& in);
};

template <>
struct JsonCodec<Anchors> {
    static void Read(Anchors& anchors, const JsonInput& in);
};

}  // namespace Engine
