/// Rows, columns and grids. Each places its active children, and gives its node a natural size.
#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class Rect;

class Layout : public Component {
public:
    using Children = std::span<Rect* const>;

    static void Describe(Fields<Layout>& fields);

    /// Without the padding.
    virtual float NaturalWidth(Children children) const = 0;
    virtual float NaturalHeight(Children children, float width) const = 0;
    /// One area for each child, inside `room`.
    virtual std::vector<Area> Place(Children children, const Area& room) const = 0;

    const Insets& Padding() const { return padding; }

protected:
    explicit Layout(Vector2 defaultAlignment) : align{defaultAlignment} {}

    Insets padding;
    Vector2 gap;
    Alignment align;
};

/// What a row and a column share.
class Stack : public Layout {
public:
    static void Describe(Fields<Stack>& fields);

    float NaturalWidth(Children children) const override;
    float NaturalHeight(Children children, float width) const override;
    std::vector<Area> Place(Children children, const Area& room) const override;

protected:
    Stack(int axis, Vector2 defaultAlignment) : Layout(defaultAlignment), axis(axis) {}

private:
    std::vector<Vector2> NaturalSizes(Children children, float width) const;
    void ShareOut(Children children, std::vector<Vector2>& sizes, float room) const;
    float Extent(Children children, const std::vector<Vector2>& sizes, int along) const;

    int axis;
    /// Whether a child that has no size across the stack fills it.
    bool stretch = true;
};

class Row final : public Stack {
public:
    Row() : Stack(0, {0, 0.5f}) {}
};

class Column final : public Stack {
public:
    Column() : Stack(1, {0.5f, 1}) {}
};

/// Equal cells, row by row.
class Grid final : public Layout {
public:
    Grid() : Layout({0, 1}) {}

    static void Describe(Fields<Grid>& fields);

    float NaturalWidth(Children children) const override;
    float NaturalHeight(Children children, float width) const override;
    std::vector<Area> Place(Children children, const Area& room) const override;

private:
    int ColumnsIn(float width) const;

    /// With a number of columns, a width of 0 shares the grid's among them.
    Vector2 cell{100};
    /// 0 for as many as fit.
    int columns = 0;
};

}  // namespace Engine
