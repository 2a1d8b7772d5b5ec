#include "engine/physics/CapsuleMove.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// The capsule keeps this far from everything, so that rounding never starts a sweep inside something.
constexpr float kSkin = 0.02f;
/// The upward part of the normal of the steepest ground, 45 degrees.
constexpr float kLeastGroundNormal = 0.707f;
/// Overlapping characters part by at most this much a move, rather than jump apart.
constexpr float kPartingStep = 0.2f;
constexpr int kMaxSlides = 4;
constexpr float kNegligibleSquared = 1e-10f;
/// The golden angle: multiples of it spread evenly round the circle.
constexpr float kScatterDegrees = 137.508f;

bool IsGround(const Body& body, const Gap& gap) {
    return !body.isController && gap.normal.y >= kLeastGroundNormal;
}

Vector3 AlongSurface(const Vector3& travel, const Vector3& normal) {
    return travel - normal * glm::dot(travel, normal);
}

}  // namespace

Vector3 CapsuleMove::Run(const Vector3& displacement) {
    const float reach = glm::length(Flat(displacement));
    Gather(reach, displacement.y);
    if (LeaveOverlaps()) Gather(reach, displacement.y);
    Walk(Flat(displacement), EBlockers::All);
    Drop(kUp * displacement.y);
    return capsule.center - mover.shape.center;
}

void CapsuleMove::Gather(float reach, float rise, EBlockers blockers) {
    const Extent around = capsule.Bounds().Swept(kUp * rise).Grown(reach + 2 * kSkin);
    const LayerMask layers = world.LayersMet(mover);
    obstacles = blockers == EBlockers::All ? world.SolidsIn(around, layers) : world.SceneryIn(around, layers);
}

/// Rises out of the ground, and walks out of anything else, so that no push can take it through a wall.
bool CapsuleMove::LeaveOverlaps() {
    const Extent bounds = capsule.Bounds();
    float lift = 0;
    Vector3 fromScenery = kZero, fromCharacters = kZero;
    for (const Body* body : obstacles) {
        if (body == &mover || !body->bounds.Touches(bounds)) continue;
        const Gap gap = GapBetween(capsule, body->shape);
        if (gap.distance >= 0) continue;

        const bool sunk = IsGround(*body, gap) || (!body->isController && gap.distance <= -capsule.radius);
        if (const auto needed = sunk ? LiftOnto(*body) : std::nullopt) {
            lift = std::max(lift, *needed);
        } else {
            (body->isController ? fromCharacters : fromScenery) += WayOut(*body, gap) * (kSkin - gap.distance);
        }
    }
    const Vector3 push = fromScenery + ClampLength(fromCharacters, kPartingStep);
    if (lift == 0 && push == kZero) return false;

    capsule.center.y += lift;
    Gather(glm::length(push), 0, EBlockers::Scenery);
    // Into other characters if need be: they give way in their turn, and so a heap spreads from its middle.
    Walk(push, EBlockers::Scenery);
    // It did not run into these of its own accord.
    hitCount = 0;
    return true;
}

/// How far the capsule must rise to stand on the body, if the top of that is ground and not above its head.
std::optional<float> CapsuleMove::LiftOnto(const Body& body) const {
    const float height = 2 * (std::abs(capsule.half.y) + capsule.radius);
    ConvexShape raised = capsule;
    raised.center.y += height;
    const auto landing = Sweep(raised, kUp * -height, body.shape, kSkin);
    if (!landing || landing->gap.distance < 0 || !IsGround(body, landing->gap)) return std::nullopt;
    return height * (1 - landing->fraction);
}

Vector3 CapsuleMove::WayOut(const Body& body, const Gap& gap) const {
    const bool concentric = SqrLength(Flat(capsule.center - body.shape.center)) < kNegligibleSquared;
    const Vector3 sideways = Normalized(Flat(gap.normal));
    if (sideways != kZero && !(concentric && body.isController)) return sideways;
    return AngleAxis(static_cast<float>(mover.id % 360) * kScatterDegrees, kUp) * kForward;
}

void CapsuleMove::Walk(Vector3 travel, EBlockers blockers) {
    const Vector3 wanted = travel;
    Vector3 lastWall = kZero;
    for (int slide = 0; slide < kMaxSlides && SqrLength(travel) > kNegligibleSquared; ++slide) {
        const auto hit = Advance(travel, blockers);
        if (!hit) return;
        if (IsGround(*hit->body, hit->gap)) {
            travel = AlongSurface(travel, hit->gap.normal);
            continue;
        }
        const Vector3 wall = Normalized(Flat(hit->gap.normal));
        travel = AlongSurface(Flat(travel), wall);
        // In a corner, sliding on would only bounce between its sides.
        if (glm::dot(travel, lastWall) < 0 || glm::dot(travel, wanted) <= 0) return;
        lastWall = wall;
    }
}

/// Ends on ground, and slips off anything steeper.
void CapsuleMove::Drop(Vector3 travel) {
    for (int slide = 0; slide < kMaxSlides && SqrLength(travel) > kNegligibleSquared; ++slide) {
        const auto hit = Advance(travel, EBlockers::Scenery);
        if (!hit || IsGround(*hit->body, hit->gap)) return;
        travel = AlongSurface(travel, hit->gap.normal);
    }
}

/// Moves up to the first obstacle, and leaves in `travel` what is still to go.
std::optional<CapsuleMove::Hit> CapsuleMove::Advance(Vector3& travel, EBlockers blockers) {
    const Extent way = capsule.Bounds().Swept(travel).Grown(kSkin);
    std::optional<Hit> first;
    float fraction = 1;
    for (const Body* body : obstacles) {
        if (body == &mover || (body->isController && blockers == EBlockers::Scenery)) continue;
        if (!body->bounds.Touches(way)) continue;
        const auto impact = Sweep(capsule, travel, body->shape, kSkin);
        if (!impact || impact->fraction >= fraction) continue;
        fraction = impact->fraction;
        first = Hit{body, impact->gap};
        if (fraction == 0) break;
    }
    capsule.center += travel * fraction;
    travel *= 1 - fraction;
    if (first) Record(*first);
    return first;
}

void CapsuleMove::Record(const Hit& hit) {
    const bool known = std::ranges::find(Hits(), hit.body, &Hit::body) != Hits().end();
    if (!known && hitCount < hits.size()) hits[hitCount++] = hit;
}

}  // namespace Engine
