/*
 * Links the altars to the boss arena and fits the navigation grid to the stage. Lit altars are
 * counted afresh at each check, so there is no stored total that could drift from their flags.
 */
#include "battle/mode/MapControl.h"

#include <algorithm>

#include "battle/mode/AltarControl.h"
#include "battle/mode/BossArenaControl.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(MapControl);

using namespace Engine;

void MapControl::Describe(Fields<MapControl>& fields) {
    fields.Add("playerSpawnPoint", &MapControl::playerSpawnPoint)
        .Add("altarControls", &MapControl::altarControls)
        .Add("bossArenaControl", &MapControl::bossArenaControl)
        .Add("nodeSize", &MapControl::nodeSize)
        .Add("gridWorldSize", &MapControl::gridWorldSize)
        .Add("cameraBackgroundColor", &MapControl::cameraBackgroundColor)
        .Add("cameraEffect", &MapControl::cameraEffect);
}

void MapControl::StartSpawnTerrain() const {
    const auto grid = NavigationGrid::Active();
    // The size is in cells, so 400 by 450 at 0.5 covers 200 by 225 units. It has to be set before
    // the scan, which fills the resized grid.
    grid->Resize(RoundToInt(gridWorldSize.x), RoundToInt(gridWorldSize.y), nodeSize);
    grid->Scan();
}

// Each entry is dereferenced, so the list must hold no empty one.
int MapControl::LitAltarCount() const {
    return static_cast<int>(
        std::ranges::count_if(altarControls, [](const auto& altar) { return altar->IsActivated(); }));
}

void MapControl::CheckBossArenaActivate() const {
    if (bossArenaControl) bossArenaControl->ActivateBossArena(LitAltarCount());
}

void MapControl::DeactivateBossArena() const {
    if (bossArenaControl) bossArenaControl->DeactivateBossArena();
}
