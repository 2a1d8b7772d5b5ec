/*
 * Judges connection by area numbers: two places are connected if the nodes nearest to them are
 * walkable and share an area. `Initialize` puts the hero's area and its nodes into shared state,
 * against which the hero queries compare, so it has to run after the scan and before them.
 * `CanReach` does without that state.
 */
#include "battle/mode/NavigationUtils.h"

#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/navigation/NavigationGrid.h"

using namespace Engine;

namespace Orbisvale::NavigationUtils {
namespace {

constexpr int kRandomTries = 10;

struct HeroArea {
    uint32_t playerNavigationArea = 0;
    std::vector<GraphNode> nodesCanReachPlayer;
};

// The empty graph replaces a missing grid, so callers need no null check; it is static because a
// reference to it is returned.
const NavigationGraph& Graph() {
    static const NavigationGraph none;
    const auto grid = NavigationGrid::Active();
    return grid ? grid->Graph() : none;
}

}  // namespace

void Initialize(Vector3 playerPosition) {
    const auto node = Graph().Nearest(playerPosition);
    // Area and nodes are replaced together, so they always match. They are a snapshot, which a
    // later scan does not refresh.
    if (node && node->walkable) Shared<HeroArea>() = {node->area, Graph().NodesInArea(node->area)};
}

bool CanReachPlayer(Vector3 position) {
    const auto node = Graph().Nearest(position);
    return node && CanReachPlayer(*node);
}

bool CanReachPlayer(const GraphNode& node) {
    return node.walkable && node.area == Shared<HeroArea>().playerNavigationArea;
}

bool CanReach(Vector3 posA, Vector3 posB) {
    const auto a = Graph().Nearest(posA);
    const auto b = Graph().Nearest(posB);
    return a && b && a->walkable && b->walkable && a->area == b->area;
}

const std::vector<GraphNode>& GetNodeCanReachPlayer() {
    return Shared<HeroArea>().nodesCanReachPlayer;
}

bool RandomPositionCanReachPlayer(Vector3 center, float radius, Vector3& result) {
    const auto nearest = Graph().Nearest(center);
    result = nearest ? nearest->position : center;
    if (radius <= 0) return CanReachPlayer(center);

    for (int attempt = 0; attempt < kRandomTries; ++attempt) {
        // Both axes are drawn separately, so with radius 5 a corner of the square lies about 7.1
        // from the centre.
        const Vector3 offset{Random::Range(-radius, radius), 0, Random::Range(-radius, radius)};
        if (!CanReachPlayer(center + offset)) continue;
        result += offset;
        return true;
    }
    return false;
}

bool GetNearestNode(Vector3 position, Vector3& result, float maxSnapDistance) {
    const auto node = Graph().NearestWalkable(position, maxSnapDistance);
    if (!node) return false;
    result = node->position;
    // `result` is already written here, so it may hold a node even when the answer is false; it
    // stays untouched only if no node was found.
    return glm::distance(result, position) <= maxSnapDistance && CanReachPlayer(*node);
}

}  // namespace Orbisvale::NavigationUtils
