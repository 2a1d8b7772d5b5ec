/*
 * Tracks which bodies are in the world, where they are and which layers meet. A change only queues
 * a body as stale; `Refresh` rebuilds its shape and files it anew, and the queries here do that
 * before they search. Solid controllers are kept apart from the other bodies, so that scenery can
 * be searched alone. Both queries return a view of the same buffer, which the next one overwrites.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

struct PhysicsConfig {
    static void Describe(Fields<PhysicsConfig>& fields) { fields.Add("meetsOnly", &PhysicsConfig::meetsOnly); }

    OrderedMap<std::string, LayerMask> meetsOnly;
};

}  // namespace

PhysicsWorld::PhysicsWorld() {
    layersMet.fill(LayerMask::All());
    ReadLayerRules();
    Application::Current().AddStep(EPhase::Physics, [this] { Step(); });
}

void PhysicsWorld::ReadLayerRules() {
    PhysicsConfig config;
    ReadJson(config, Assets::Config("Physics").ReadDocument().Root());
    for (const auto& [name, met] : config.meetsOnly) {
        const LayerMask own = LayerMask::Of({name});
        for (int layer = 0; layer < kLayerCount; ++layer) {
            // Applies a rule from both sides. If layer 3 meets only layer 5, then layer 3 keeps at
            // most bit 5, and every layer except 5 loses bit 3, layer 3 itself included. Rules
            // only clear bits, so their order does not matter.
            if (own.Contains(layer)) layersMet[layer].bits &= met.bits;
            if (!met.Contains(layer)) layersMet[layer].bits &= ~own.bits;
        }
    }
}

void PhysicsWorld::Add(Body& body) {
    body.inWorld = true;
    // Asked here because in the constructor of `Collider`, where the body is made, the derived
    // part does not exist yet and the cast would fail.
    body.isController = dynamic_cast<CharacterController*>(&body.collider) != nullptr;
    MarkStale(body);
}

void PhysicsWorld::Remove(Body& body) {
    for (const Body::Contact& contact : body.contacts) {
        contact.other->ForgetContact(body);
        // A contact that was never announced ends without a notice. The others are queued here,
        // and no listener is called during the removal.
        if (!contact.announced) continue;
        notices.push_back({Notice::EKind::SecondSwitchedOff, &contact.other->collider, &body.collider});
    }
    body.contacts.clear();
    Unplace(body);
    // The flags tell whether the body is in a queue, which spares the search when it is not.
    // Afterwards neither queue points to it.
    if (std::exchange(body.stale, false)) std::erase(stale, &body);
    if (std::exchange(body.unsettled, false)) std::erase(unsettled, &body);
    body.steppedCenter.reset();
    body.inWorld = false;
}

void PhysicsWorld::MarkStale(Body& body) {
    body.stale = true;
    stale.push_back(&body);
}

void PhysicsWorld::Unsettle(Body& body) {
    if (!std::exchange(body.unsettled, true)) unsettled.push_back(&body);
}

void PhysicsWorld::Refresh() {
    for (Body* body : stale) Refresh(*body);
    stale.clear();
}

void PhysicsWorld::Refresh(Body& body) {
    const Collider& collider = body.collider;
    body.stale = false;
    body.shape = collider.WorldShape();
    body.layer = collider.GetNode()->Layer();
    Unsettle(body);

    const bool usable = body.shape.IsUsable();
    // Where a body is filed depends on whether it is a trigger, so it is taken out before the flag
    // changes. An unusable shape stays unplaced until a later refresh finds it usable.
    if (!usable || body.isTrigger != collider.IsTrigger()) Unplace(body);
    body.isTrigger = collider.IsTrigger();
    if (!usable) return;
    body.bounds = body.shape.Bounds();
    Place(body);
}

void PhysicsWorld::Place(Body& body) {
    if (body.isController && !body.isTrigger) return controllers.Place(body);
    TreeOf(body).Place(body);
}

void PhysicsWorld::Unplace(Body& body) {
    controllers.Remove(body);
    TreeOf(body).Remove(body);
}

void PhysicsWorld::CollectSolids(const Extent& extent, LayerMask layers) {
    scenery.Collect(extent, layers, nearby);
    controllers.Collect(extent, layers, nearby);
}

std::span<Body* const> PhysicsWorld::SolidsIn(const Extent& extent, LayerMask layers) {
    Refresh();
    nearby.clear();
    CollectSolids(extent, layers);
    // Sorting by id makes the order independent of how the bodies are stored.
    std::ranges::sort(nearby, {}, &Body::id);
    return nearby;
}

std::span<Body* const> PhysicsWorld::SceneryIn(const Extent& extent, LayerMask layers) {
    Refresh();
    nearby.clear();
    scenery.Collect(extent, layers, nearby);
    std::ranges::sort(nearby, {}, &Body::id);
    return nearby;
}

}  // namespace Engine
