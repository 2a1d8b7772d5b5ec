/*
 * Places children in a row, a column or a grid, and reports the size they would like. Row and
 * column share Stack, where `axis` is 0 for x and 1 for y and picks the component to work on.
 * Widths are settled before heights, because a child's height can depend on its width. Slots are
 * returned in the order of the children.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Arranger.h"

namespace Engine {
namespace {

// There is one gap fewer than there are items: three of 10 with gaps of 2 span 34. No items span
// 0, not a negative gap.
float SpanOf(int count, float each, float gap) {
    return count > 0 ? static_cast<float>(count) * (each + gap) - gap : 0;
}

/// The top left corner of a block of that size.
Vector2 BlockCorner(const Area& room, Vector2 size, Alignment align) {
    return room.min + (room.Size() - size) * align.at + Vector2(0, size.y);
}

}  // namespace

ENGINE_COMPONENT(Row);
ENGINE_COMPONENT(Column);
ENGINE_COMPONENT(Grid);

void Layout::Describe(Fields<Layout>& fields) {
    fields.Add("padding", &Layout::padding).Add("gap", &Layout::gap).Add("align", &Layout::align);
}

void Stack::Describe(Fields<Stack>& fields) {
    fields.Inherit<Layout>().Add("stretch", &Stack::stretch);
}

float Stack::NaturalWidth(Children children) const {
    std::vector<Vector2> sizes;
    // The heights stay 0, as Extent reads only the x components here.
    for (Rect* child : children) sizes.emplace_back(Arranger::PreferredWidth(*child), 0);
    return Extent(children, sizes, 0);
}

float Stack::NaturalHeight(Children children, float width) const {
    return Extent(children, NaturalSizes(children, width), 1);
}

std::vector<Area> Stack::Place(Children children, const Area& room) const {
    std::vector<Vector2> sizes = NaturalSizes(children, room.Size().x);
    // Only a column shares out height, and only here, where the height is known. A row has already
    // shared its width in NaturalSizes.
    if (axis == 1) ShareOut(children, sizes, room.Size().y);

    const int across = 1 - axis;
    // The pen starts at the block's left for a row and at its top for a column. Only the component
    // along the axis is used, so the extent may fill both.
    float pen = BlockCorner(room, Vector2(Extent(children, sizes, axis)), align)[axis];
    std::vector<Area> slots;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const Rect& child = *children[index];
        const Insets& margin = Arranger::Margin(child);
        const Area lane = room.Shrunk(margin);
        Vector2 size = sizes[index];
        // Stretching in a row sets the height. A column's stretched widths come from NaturalSizes.
        if (axis == 0 && stretch && !Arranger::HasSize(child, 1)) size.y = Arranger::Limited(child, 1, lane.Size().y);

        // A row runs to the right, and a column downward.
        const float step = size[axis] + margin.Total()[axis] + gap[axis];
        Vector2 corner;
        // A slot's corner is its bottom left, so a column steps down by the height first: a pen at
        // 100, a top margin of 5 and a height of 20 give 75.
        corner[axis] = axis == 0 ? pen + margin.min.x : pen - margin.max.y - size.y;
        corner[across] = lane.min[across] + (lane.Size()[across] - size[across]) * align.at[across];
        pen += axis == 0 ? step : -step;
        slots.push_back({corner, corner + size});
    }
    return slots;
}

std::vector<Vector2> Stack::NaturalSizes(Children children, float width) const {
    std::vector<Vector2> sizes(children.size());
    for (std::size_t index = 0; index < children.size(); ++index) {
        Rect& child = *children[index];
        const float lane = Arranger::Limited(child, 0, width - Arranger::Margin(child).Total().x);
        if (axis == 0 || Arranger::HasSize(child, 0)) {
            sizes[index].x = Arranger::PreferredWidth(child);
        } else {
            sizes[index].x = stretch ? lane : std::min(lane, Arranger::PreferredWidth(child));
        }
    }
    // A row must share its width out before the loop below asks for heights, or growing children
    // would be measured at the wrong width.
    if (axis == 0) ShareOut(children, sizes, width);
    for (std::size_t index = 0; index < children.size(); ++index) {
        sizes[index].y = Arranger::PreferredHeight(*children[index], sizes[index].x);
    }
    return sizes;
}

void Stack::ShareOut(Children children, std::vector<Vector2>& sizes, float room) const {
    float shares = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const float growth = Arranger::Growth(*children[index]);
        if (growth <= 0) continue;
        shares += growth;
        // Growing children count as empty, so that Extent yields only the fixed ones with all
        // margins and gaps.
        sizes[index][axis] = 0;
    }
    const float left = room - Extent(children, sizes, axis);
    for (std::size_t index = 0; index < children.size(); ++index) {
        const float growth = Arranger::Growth(*children[index]);
        // With 200 left, growths of 1 and 3 get 50 and 150. What a limit changes is not shared out
        // again.
        if (growth > 0) sizes[index][axis] = Arranger::Limited(*children[index], axis, left * growth / shares);
    }
}

// Along the axis, lengths, margins and gaps add up; across it, the longest child with its margins
// decides.
float Stack::Extent(Children children, const std::vector<Vector2>& sizes, int along) const {
    float extent = along == axis ? SpanOf(static_cast<int>(children.size()), 0, gap[axis]) : 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        const float length = sizes[index][along] + Arranger::Margin(*children[index]).Total()[along];
        extent = along == axis ? extent + length : std::max(extent, length);
    }
    return extent;
}

void Grid::Describe(Fields<Grid>& fields) {
    fields.Inherit<Layout>().Add("cell", &Grid::cell).Add("columns", &Grid::columns);
}

float Grid::NaturalWidth(Children children) const {
    // Without a fixed number of columns, the grid asks for room to put all children in one row.
    return SpanOf(columns > 0 ? columns : static_cast<int>(children.size()), cell.x, gap.x);
}

float Grid::NaturalHeight(Children children, float width) const {
    const int perRow = ColumnsIn(width);
    // Rounds up: seven children at three per row need three rows.
    return SpanOf((static_cast<int>(children.size()) + perRow - 1) / perRow, cell.y, gap.y);
}

std::vector<Area> Grid::Place(Children children, const Area& room) const {
    const int count = static_cast<int>(children.size());
    const int perRow = ColumnsIn(room.Size().x);
    Vector2 size = cell;
    // A cell without a width divides the room: 320 wide with three columns and gaps of 10 gives
    // 330 / 3 - 10 = 100.
    if (size.x <= 0) size.x = std::max(0.0f, (room.Size().x + gap.x) / static_cast<float>(perRow) - gap.x);

    const Vector2 block(SpanOf(std::min(perRow, count), size.x, gap.x), NaturalHeight(children, room.Size().x));
    // BlockCorner gives the top left, while a slot starts at its bottom left, one cell lower.
    const Vector2 first = BlockCorner(room, block, align) - Vector2(0, size.y);
    std::vector<Area> slots;
    for (int index = 0; index < count; ++index) {
        // At three per row, index 4 is in the second column of the second row; rows go down, hence
        // the minus.
        const Vector2 corner = first + (size + gap) * Vector2(index % perRow, -(index / perRow));
        slots.push_back({corner, corner + size});
    }
    return slots;
}

int Grid::ColumnsIn(float width) const {
    constexpr float kRounding = 0.01f;
    // The last cell has no gap after it, so one is added to the width: 320 holds 330 / 110 = 3
    // cells of 100 with gaps of 10. The small allowance keeps a rounding error from losing a
    // column, and the minimum of 1 keeps divisions by the result valid.
    return columns > 0 ? columns : Clamp(FloorToInt((width + gap.x + kRounding) / (cell.x + gap.x)), 1, 1 << 20);
}

}  // namespace Engine
