/// Whether places on the stage are connected, judged by the navigation grid's areas and not by a search. Without a
/// scanned grid nothing is.
#pragma once

#include <vector>

#include "engine/navigation/NavigationGraph.h"

namespace Orbisvale::NavigationUtils {

/// Takes the area under the hero as the hero's, for good. Off walkable ground it changes nothing.
void Initialize(Engine::Vector3 playerPosition);

bool CanReachPlayer(Engine::Vector3 position);
bool CanReachPlayer(const Engine::GraphNode& node);
bool CanReach(Engine::Vector3 posA, Engine::Vector3 posB);
const std::vector<Engine::GraphNode>& GetNodeCanReachPlayer();

/// Tries ten places in the square around `center`; with no radius, only the centre. `result` lies on the ground, and
/// after a failure is the node nearest to `center`.
bool RandomPositionCanReachPlayer(Engine::Vector3 center, float radius, Engine::Vector3& result);
/// Whether a walkable node within `maxSnapDistance` is connected to the hero; `result` is the nearest such node.
bool GetNearestNode(Engine::Vector3 position, Engine::Vector3& result, float maxSnapDistance);

}  // namespace Orbisvale::NavigationUtils
