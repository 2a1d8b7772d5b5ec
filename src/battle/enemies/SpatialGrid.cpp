/*
 * Finds characters near a point through `grid`, a list of entries sorted by cell.
 * `cellOfCharacter` remembers the cell under which each was filed, and the two must change
 * together.
 */
#include "battle/enemies/SpatialGrid.h"

#include <algorithm>

#include "battle/characters/BaseCharacter.h"

using namespace Engine;

namespace Orbisvale {

SpatialGrid::Cell SpatialGrid::CellOf(Vector3 position) const {
    // Rounds down rather than toward zero: with cells of 5, x = -1 falls in cell -1, not 0.
    return {FloorToInt(position.x / cellSize), FloorToInt(position.z / cellSize)};
}

void SpatialGrid::AddCharacter(BaseCharacter& character) {
    // Adding a known character again does nothing.
    const auto [known, isNew] = cellOfCharacter.try_emplace(character.Id(), CellOf(character.Position()));
    if (isNew) Insert(character, known->second);
}

void SpatialGrid::RemoveCharacter(const BaseCharacter& character) {
    if (const auto known = cellOfCharacter.extract(character.Id())) Erase(character, known.mapped());
}

void SpatialGrid::UpdateCharacterPosition(BaseCharacter& character) {
    const auto known = cellOfCharacter.find(character.Id());
    const Cell cell = CellOf(character.Position());
    if (known == cellOfCharacter.end() || known->second == cell) return;

    // The entry is still filed under the old cell, so that is the one to erase from.
    Erase(character, std::exchange(known->second, cell));
    Insert(character, cell);
}

void SpatialGrid::Insert(BaseCharacter& character, Cell cell) {
    grid.insert(std::ranges::upper_bound(grid, cell, {}, &Entry::cell), {cell, &character});
}

void SpatialGrid::Erase(const BaseCharacter& character, Cell cell) {
    const auto cellMates = std::ranges::equal_range(grid, cell, {}, &Entry::cell);
    // The entry must exist in this cell, since the result of the search is erased unchecked.
    grid.erase(std::ranges::find(cellMates, character.Id(), [](const Entry& entry) { return entry.character.Id(); }));
}

const CharacterList& SpatialGrid::GetNearbyCharacter(Vector3 position, float range) {
    const Cell center = CellOf(position);
    const double reach = CeilToInt(range / cellSize);
    const Cell low{FloorToInt(center.x - reach), FloorToInt(center.z - reach)};
    const Cell high{FloorToInt(center.x + reach), FloorToInt(center.z + reach)};

    queryBuffer.clear();
    auto entry = std::ranges::lower_bound(grid, low, {}, &Entry::cell);
    for (; entry != grid.end() && entry->cell <= high; ++entry) {
        // Sorted by x first, the run from {0, 0} to {2, 2} also holds {1, 7}, which only this test
        // keeps out.
        const bool inSquare = entry->cell.z >= low.z && entry->cell.z <= high.z;
        if (inSquare && entry->character) queryBuffer.push_back(entry->character);
    }
    return queryBuffer;
}

}  // namespace Orbisvale
