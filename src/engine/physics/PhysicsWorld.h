/// The run's enabled colliders, and the contacts between them. Only what has changed costs anything: a collider that
/// moves is noted, brought up to date by the next query, and has its contacts looked at in the next step.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/BodyGrid.h"
#include "engine/physics/BodyTree.h"

namespace Engine {

class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(Body& body);
    void Remove(Body& body);
    void MarkStale(Body& body);
    /// Brings the shapes of the changed bodies up to date.
    void Refresh();

    /// The solid bodies whose bounds touch the extent, oldest first. Good until the next call.
    std::span<Body* const> SolidsIn(const Extent& extent, LayerMask layers);
    /// The same without the characters.
    std::span<Body* const> SceneryIn(const Extent& extent, LayerMask layers);
    LayerMask LayersMet(const Body& body) const { return layersMet[body.layer]; }

private:
    struct Notice {
        enum class EKind { Enter, Exit, SecondSwitchedOff };

        EKind kind;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    struct Arrival {
        /// How far along its way the moving body met the other.
        float fraction;
        Body* other;
    };

    void ReadLayerRules();
    void Refresh(Body& body);
    void Unsettle(Body& body);
    /// Appends to `nearby`.
    void CollectSolids(const Extent& extent, LayerMask layers);
    void Place(Body& body);
    void Unplace(Body& body);
    BodyTree& TreeOf(const Body& body) { return body.isTrigger ? triggers : scenery; }

    // PhysicsWorldContacts.cpp
    void Step();
    void BeginContacts(Body& body);
    void EndContacts(Body& body);
    void Announce(const Notice& notice);

    BodyTree scenery;
    BodyGrid controllers;
    BodyTree triggers;
    std::array<LayerMask, kLayerCount> layersMet;
    std::vector<Body*> stale;
    std::vector<Body*> unsettled;
    std::vector<Notice> notices;
    std::int64_t step = 0;

    // Kept for their capacity.
    std::vector<Body*> nearby;
    std::vector<Body*> settling;
    std::vector<Arrival> arrivals;
    std::vector<Notice> announcing;
};

}  // namespace Engine
