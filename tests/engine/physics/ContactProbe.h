/// Writes down what a node's colliders report: "+Name" for an entry, "-Name" for an exit, "Name" for a controller's
/// hit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Registration.h"

class ContactProbe : public Engine::Component, public Engine::ContactListener {
public:
    static Engine::Ref<ContactProbe> On(const Engine::Ref<Engine::Collider>& collider, std::string name) {
        // A function's static is set up once, so the first probe registers the type and later ones
        // skip it.
        [[maybe_unused]] static const bool kRegistered = Engine::RegisterComponent<ContactProbe>();
        collider->GetNode()->name = std::move(name);
        return collider->GetNode()->AddComponent<ContactProbe>();
    }

    // Leaves an empty list behind, so each call returns only what came since the last one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    void OnContactEnter(Engine::Collider& other) override { Note("+", other); }
    void OnContactExit(Engine::Collider& other) override { Note("-", other); }
    void OnControllerHit(const Engine::ControllerHit& hit) override { Note("", *hit.collider); }

    // Optional; called on each report, after it has been written down. The name is read before
    // that, so a reaction may destroy either node without losing the line.
    std::function<void(Engine::Collider&)> reaction;

private:
    void Note(const std::string& sign, Engine::Collider& other) {
        heard.push_back(sign + other.GetNode()->name);
        if (reaction) reaction(other);
    }

    std::vector<std::string> heard;
};
