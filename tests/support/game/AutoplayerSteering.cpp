/*
 * Turns a goal into a heading by scoring candidates: standing still, the way to the goal, and a
 * ring of evenly spaced directions. A candidate gains by agreeing with the way and loses by ending
 * near a threat. WayTo supplies the way, with a path search when the straight line is blocked, and
 * Threats collects what to avoid. All of it needs an active navigation grid.
 */
#include <algorithm>
#include <limits>

#include "engine/navigation/NavigationGrid.h"
#include "framework/services/ObjectPoolerService.h"
#include "skills/projectiles/DropProjectile.h"
#include "skills/projectiles/InplaceProjectile.h"
#include "support/game/Autoplayer.h"
#include "support/game/BattleHarness.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

// Steps of 360 / 16 = 22.5 degrees.
constexpr int kDirections = 16;
/// How far ahead a direction is judged.
constexpr float kLookAhead = 2;
/// A little loyalty to the last direction keeps the hero from dithering between two equal ones.
constexpr float kSteadiness = 0.02f;
constexpr int kNodesAhead = 5;

const NavigationGraph& Graph() {
    return NavigationGrid::Active()->Graph();
}

// Snaps to walkable ground, so a hero at the edge of an obstacle still gets a usable start.
// IsClear uses the plain nearest node instead, because a blocked destination must be refused, not
// moved.
int NodeNear(Vector3 place) {
    return Graph().NearestWalkable(place).value_or(GraphNode{}).index;
}

bool IsClear(int from, Vector3 place) {
    const auto to = Graph().Nearest(place);
    return to && to->walkable && Graph().IsLineWalkable(from, to->index);
}

}  // namespace

std::vector<Autoplayer::Threat> Autoplayer::Threats() {
    std::vector<Threat> threats;
    for (const auto& enemy : BattleHarness::Enemies().Enemies()) {
        if (enemy->IsDeath()) continue;
        threats.push_back({.position = enemy->Position(), .berth = enemy->IsBoss() ? 7.0f : 5.5f, .weight = 2});
    }
    if (const auto& boss = BattleHarness::Enemies().CurrentMapBoss()) {
        threats.push_back({.position = boss->Position(), .berth = 7, .weight = 4});
    }
    AddShotsAndZones(threats);
    return threats;
}

void Autoplayer::AddShotsAndZones(std::vector<Threat>& threats) {
    for (const auto& shot :
         BattleHarness::Battle().ObjectPool()->GetNode()->FindComponentsBelow<Projectile::BaseProjectile>()) {
        // Projectiles are looked up in the object pool, so spent ones have to be filtered out
        // along with the hero's own.
        if (shot->Owner() == BattleHarness::Battle().playerControl() || shot->ProjectileExpired()) continue;
        const Node& node = *shot->GetNode();
        // These are avoided as one wide circle where they are, without any prediction of movement.
        if (shot.As<Projectile::DropProjectile>() || shot.As<Projectile::InplaceProjectile>()) {
            threats.push_back({.position = node.Position(), .berth = 5, .weight = 3});
            continue;
        }
        // A flying shot becomes three small circles along its course, assuming a straight flight
        // at constant speed. At speed 10 they lie 1.5, 3.5 and 5.5 units ahead.
        for (const float seconds : {0.15f, 0.35f, 0.55f}) {
            threats.push_back({.position = node.Position() + node.Forward() * shot->Speed() * seconds, .berth = 2.5f});
        }
    }
}

Vector3 Autoplayer::ChooseDirection(const Goal& goal) {
    const Vector3 here = BattleHarness::Hero().Position();
    const int start = NodeNear(here);
    const Vector3 way = WayTo(goal.position);
    const std::vector<Threat> threats = Threats();

    const auto score = [&](Vector3 direction) {
        float total = glm::dot(direction, way) * goal.pull + glm::dot(direction, heading) * kSteadiness;
        for (const Threat& threat : threats) {
            const float distance = glm::length(Flat(here + direction * kLookAhead - threat.position));
            // Falls from 1 at the threat to 0 at its berth, and squaring makes the last steps
            // toward it the costliest. An ordinary enemy with berth 5.5 at distance 2.75 gives
            // 0.5, so it costs 2 * 0.25 = 0.5, more than a pull of 0.4 can win back. The berth
            // must be above zero.
            const float nearness = std::max(0.0f, 1 - distance / threat.berth);
            total -= threat.weight * nearness * nearness;
        }
        return total;
    };

    // Standing still is the baseline: it earns no pull but pays for threats around the present
    // place. A candidate must score strictly higher, so a tie keeps the earlier one.
    Vector3 best = kZero;
    float bestScore = score(best);
    const auto consider = [&](Vector3 direction) {
        const float candidate = score(direction);
        if (candidate <= bestScore) return;
        best = direction;
        bestScore = candidate;
    };
    // Considered by itself because even the closest direction of the ring can be 11.25 degrees
    // off. It skips the IsClear test.
    consider(way);
    for (int turn = 0; turn < kDirections; ++turn) {
        const Vector3 direction = Euler(0, 360.0f * static_cast<float>(turn) / kDirections, 0) * kForward;
        if (IsClear(start, here + direction * kLookAhead)) consider(direction);
    }
    return best;
}

/// Straight there, or else along the shortest path around what is in the way.
Vector3 Autoplayer::WayTo(Vector3 place) {
    const Vector3 here = BattleHarness::Hero().Position();
    const int start = NodeNear(here);
    const int end = NodeNear(place);
    if (!Graph().IsLineWalkable(start, end)) {
        // The largest possible budget is there to finish the search within this one call, as the
        // status is read right after it.
        int budget = std::numeric_limits<int>::max();
        search.Begin(Graph(), start, end);
        search.Continue(budget);
        if (search.Status() == PathSearch::EStatus::Found) {
            const std::vector<int>& nodes = search.Nodes();
            // Aims some nodes ahead instead of at the next one. A short path is cut to its end:
            // with 3 nodes, min(5, 2) = 2. If no path is found, place keeps its value and the way
            // is the straight line.
            place = Graph().NodeAt(nodes[std::min<std::size_t>(kNodesAhead, nodes.size() - 1)]).position;
        }
    }
    return Normalized(Flat(place - here));
}
