/*
 * Looks up and drops a body's contacts by the other body's address, and caches which components on
 * its node listen for contacts.
 */
#include "engine/physics/Body.h"

#include <algorithm>

namespace Engine {

Body::Contact* Body::FindContact(const Body& other) {
    const auto found = std::ranges::find(contacts, &other, &Contact::other);
    // Points into the vector, so it holds until `contacts` next changes.
    return found == contacts.end() ? nullptr : &*found;
}

void Body::ForgetContact(const Body& other) {
    std::erase_if(contacts, [&](const Contact& contact) { return contact.other == &other; });
}

bool Body::HasListeners() {
    const auto& components = collider.GetNode()->ComponentList();
    // The dynamic casts are repeated only when the last component's id differs.
    if (components.back()->Id() != lastComponent) {
        lastComponent = components.back()->Id();
        listeners.clear();
        for (const auto& component : components) {
            if (auto* listener = dynamic_cast<ContactListener*>(component.get())) {
                listeners.push_back({component.get(), listener});
            }
        }
    }
    return !listeners.empty();
}

}  // namespace Engine
