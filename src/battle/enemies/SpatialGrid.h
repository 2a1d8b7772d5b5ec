/// Finds the characters near a point without looking at all of them, by square cells of the ground. It remembers the
/// cell in which it last saw each, so a character that something else has moved is still found and removed.
#pragma once

#include <compare>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Orbisvale {

class BaseCharacter;

using CharacterList = std::vector<Engine::Ref<BaseCharacter>>;

class SpatialGrid {
public:
    struct Cell {
        int x = 0;
        int z = 0;

        auto operator<=>(const Cell&) const = default;
    };

    explicit SpatialGrid(float cellSize) : cellSize(cellSize) {}

    Cell CellOf(Engine::Vector3 position) const;
    void AddCharacter(BaseCharacter& character);
    /// This and the next ignore a character that was never added.
    void RemoveCharacter(const BaseCharacter& character);
    void UpdateCharacterPosition(BaseCharacter& character);

    /// Everyone in the square of cells that covers `range`: by x, then z, then order of arrival. Every call refills the
    /// same list.
    const CharacterList& GetNearbyCharacter(Engine::Vector3 position, float range);

private:
    struct Entry {
        Cell cell;
        Engine::Ref<BaseCharacter> character;
    };

    void Insert(BaseCharacter& character, Cell cell);
    void Erase(const BaseCharacter& character, Cell cell);

    float cellSize;
    /// Sorted by cell: empty cells cost nothing, a query reads one run of it, and moving allocates nothing.
    std::vector<Entry> grid;
    std::unordered_map<Engine::InstanceId, Cell> cellOfCharacter;
    CharacterList queryBuffer;
};

}  // namespace Orbisvale
