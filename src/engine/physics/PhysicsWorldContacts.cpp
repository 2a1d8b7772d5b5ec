// The physics step. All contacts are worked out before any is announced, as a handler may change anything.
#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// A trigger that went less far cannot have passed through anything that matters; one that went farther was placed.
constexpr float kShortestSweep = 0.2f;
constexpr float kLongestSweep = 4;

/// The way that a trigger came since the last step, or zero when it is not to be swept.
Vector3 SweptTravel(const Body& body) {
    if (!body.isTrigger || !body.steppedCenter) return kZero;
    const Vector3 travel = body.shape.center - *body.steppedCenter;
    const float length = glm::length(travel);
    return length >= kShortestSweep && length <= kLongestSweep ? travel : kZero;
}

/// How far along its travel, from 0 to 1, the body met the obstacle.
std::optional<float> WhenMet(const Body& body, const Vector3& travel, const ConvexShape& obstacle) {
    const bool touches = Touch(body.shape, obstacle);
    if (travel != kZero) {
        ConvexShape atStart = body.shape;
        atStart.center -= travel;
        // What lies over the start, and was not met there, has only come since the body left.
        const auto impact = Sweep(atStart, travel, obstacle);
        if (impact && (touches || impact->gap.distance > 0)) return impact->fraction;
    }
    return touches ? std::optional(1.0f) : std::nullopt;
}

}  // namespace

void PhysicsWorld::Step() {
    ++step;
    Refresh();
    settling.swap(unsettled);
    for (Body* body : settling) body->unsettled = false;

    // Triggers first, so that a shot meets characters in the order of its flight rather than of their moves.
    for (const bool isTrigger : {true, false}) {
        for (Body* body : settling) {
            if (body->IsPlaced() && body->isTrigger == isTrigger) BeginContacts(*body);
        }
    }
    for (Body* body : settling) EndContacts(*body);
    settling.clear();

    announcing.swap(notices);
    for (const Notice& notice : announcing) Announce(notice);
    announcing.clear();
}

void PhysicsWorld::BeginContacts(Body& body) {
    const Vector3 travel = SweptTravel(body);
    body.steppedCenter = body.shape.center;

    const Extent reach = body.bounds.Swept(-travel);
    nearby.clear();
    triggers.Collect(reach, LayersMet(body), nearby);
    if (body.isTrigger) CollectSolids(reach, LayersMet(body));

    arrivals.clear();
    for (Body* other : nearby) {
        // Nobody would hear of a pickup that lies under an enemy, so most pairs need no test.
        if (other == &body || !(body.HasListeners() || other->HasListeners()) || body.FindContact(*other)) continue;
        if (const auto fraction = WhenMet(body, travel, other->shape)) arrivals.push_back({*fraction, other});
    }
    std::ranges::sort(arrivals, {}, [](const Arrival& each) { return std::pair(each.fraction, each.other->id); });

    for (const Arrival& arrival : arrivals) {
        body.contacts.push_back({arrival.other, step});
        arrival.other->contacts.push_back({&body, step});
        notices.push_back({Notice::EKind::Enter, &body.collider, &arrival.other->collider});
    }
    // What it swept past is left in the next step, even if it stops here.
    if (travel != kZero && !arrivals.empty()) Unsettle(body);
}

void PhysicsWorld::EndContacts(Body& body) {
    std::erase_if(body.contacts, [&](const Body::Contact& contact) {
        Body& other = *contact.other;
        if (contact.firstStep == step) return false;
        const bool canMeet = body.IsPlaced() && other.IsPlaced() && (body.isTrigger || other.isTrigger) &&
                             LayersMet(body).Contains(other.layer);
        if (canMeet && Touch(body.shape, other.shape)) return false;

        other.ForgetContact(body);
        notices.push_back({Notice::EKind::Exit, &body.collider, &other.collider});
        return true;
    });
}

void PhysicsWorld::Announce(const Notice& notice) {
    if (!notice.first || !notice.second) return;
    Body& first = *notice.first->body;
    Body& second = *notice.second->body;

    const bool entered = notice.kind == Notice::EKind::Enter;
    if (entered) {
        Body::Contact* contact = first.FindContact(second);
        if (!contact) return;  // An earlier handler switched one of them off.
        contact->announced = second.FindContact(first)->announced = true;
    }

    const auto handler = entered ? &ContactListener::OnContactEnter : &ContactListener::OnContactExit;
    first.TellListeners([&](ContactListener& listener) { (listener.*handler)(second.collider); });
    if (notice.kind == Notice::EKind::SecondSwitchedOff) return;
    second.TellListeners([&](ContactListener& listener) { (listener.*handler)(first.collider); });
}

}  // namespace Engine
