/// The root of a stage's template: where the hero starts, the altars and the arena, and what the camera needs to know.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Orbisvale::Map {
class AltarControl;
class BossArenaControl;
}  // namespace Orbisvale::Map

class MapControl : public Engine::Component {
public:
    static void Describe(Engine::Fields<MapControl>& fields);

    const Engine::Ref<Engine::Node>& PlayerSpawnPoint() const { return playerSpawnPoint; }
    const std::vector<Engine::Ref<Orbisvale::Map::AltarControl>>& AltarControl() const { return altarControls; }
    const Engine::Ref<Orbisvale::Map::BossArenaControl>& BossArenaControl() const { return bossArenaControl; }
    Engine::Color CameraBackgroundColor() const { return cameraBackgroundColor; }
    /// Weather and the like, which travels with the camera. May be absent.
    const Engine::Ref<Engine::Node>& CameraEffect() const { return cameraEffect; }

    /// Scans the stage into the scene's navigation grid.
    void StartSpawnTerrain() const;
    int LitAltarCount() const;
    /// Tells the arena how many altars are lit.
    void CheckBossArenaActivate() const;
    void DeactivateBossArena() const;

private:
    Engine::Ref<Engine::Node> playerSpawnPoint;
    std::vector<Engine::Ref<Orbisvale::Map::AltarControl>> altarControls;
    Engine::Ref<Orbisvale::Map::BossArenaControl> bossArenaControl;
    float nodeSize = 0.5f;
    /// Cells along x and along z.
    Engine::Vector2 gridWorldSize{400, 450};
    Engine::Color cameraBackgroundColor = Engine::kBlack;
    Engine::Ref<Engine::Node> cameraEffect;
};
