/*
 * Keeps one entry for each exact type in a registry shared by the whole run, beside the persistent
 * node that holds services made on demand. A scan of the scene stores services of a new type and
 * destroys the node of a second instance. The templates in the header find, create and store
 * through the helpers here.
 */
#include "framework/services/ServiceLocator.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/scene/Scenes.h"
#include "framework/services/ServiceInitializer.h"

using namespace Engine;

namespace Tovrin {

struct ServiceLocator::Registry {
    std::unordered_map<std::type_index, Entry> services;
    Ref<Node> serviceContainer;
};

void ServiceLocator::Initialize() {
    Ref<Node>& container = Shared<Registry>().serviceContainer;
    // A second call changes nothing while the node lives.
    if (container) return;
    container = Node::Create("ServiceInitializer");
    container->AddComponent<ServiceInitializer>();
    container->MakePersistent();
}

void ServiceLocator::RegisterSceneServices() {
    for (const Ref<IService>& service : Scenes::FindAll<IService>()) {
        const Ref<Component> component = service.As<Component>();
        const Component& instance = *component;
        // `typeid` of a reference gives the object's own class, so each service is filed under its
        // concrete type and not under `Component`.
        const Entry* entry = Find(typeid(instance));
        if (!entry) {
            Store(typeid(instance), {.component = service});
            Log::Info("Registered service: {}", component->TypeName());
        } else if (entry->component != service) {
            // By identity alone: an entry whose object ended with an earlier scene still holds the place.
            component->GetNode()->Destroy();
        }
    }
    Log::Info("Registered {} services from scene: {}", Shared<Registry>().services.size(), Scenes::ActiveName());
}

const ServiceLocator::Entry* ServiceLocator::Find(const std::type_info& type) {
    const auto& services = Shared<Registry>().services;
    const auto found = services.find(type);
    return found != services.end() ? &found->second : nullptr;
}

const ServiceLocator::Entry& ServiceLocator::Store(const std::type_info& type, Entry entry) {
    // A rehash does not move the elements of an `unordered_map`, so the returned reference
    // outlives later additions; storing the same type again overwrites the entry in place.
    return Shared<Registry>().services[type] = std::move(entry);
}

Ref<Node> ServiceLocator::CreateNode(const std::type_info& type) {
    return Node::Create(FullTypeName(type), Shared<Registry>().serviceContainer);
}

void ServiceLocator::ThrowMissing(const std::type_info& type) {
    throw MissingObject("The service " + ShortTypeName(type) + " has not been created yet");
}

}  // namespace Tovrin
