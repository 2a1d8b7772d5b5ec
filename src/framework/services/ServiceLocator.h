/// The registry of services, by exact type. Entries are replaced, never removed.
///
///     auto& api = ServiceLocator::GetPlainService<APIService>();
///     const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "framework/services/IService.h"

namespace Tovrin {

template <class T>
concept ComponentService = std::derived_from<T, IService> && std::derived_from<T, Engine::Component>;

class ServiceLocator {
public:
    /// The start-up hook: makes the persistent node that holds the services created on demand.
    static void Initialize();
    /// Registers the active components that are services, and destroys the nodes of duplicates. Initialises nothing.
    static void RegisterSceneServices();

    /// Creates, initialises and registers a service that is missing. False for one that ended with its scene.
    template <ComponentService T>
    static Engine::Task<Engine::Ref<T>> GetSceneServiceAsync() {
        if (const Entry* entry = Find(typeid(T))) co_return entry->component ? &entry->As<T>() : nullptr;

        const Engine::Ref<T> created = CreateNode(typeid(T))->template AddComponent<T>();
        AssignService<T>(co_await created->InitializeAsync());
        co_return created;
    }

    /// Constructs a plain service that is missing, without initialising it; it lasts for the run, so the reference may
    /// be kept. A component service is only found here, and `MissingObject` is thrown when it is not there.
    template <std::derived_from<IService> T>
    static T& GetPlainService() {
        if (const Entry* entry = Find(typeid(T))) return entry->As<T>();
        if constexpr (ComponentService<T>) {
            ThrowMissing(typeid(T));
        } else {
            return Store(typeid(T), {.plain = std::make_shared<T>()}).template As<T>();
        }
    }

    /// Replaces whatever was registered. A service of a scene that is loaded more than once calls this when created.
    template <ComponentService T>
    static void AssignService(IService* service) {
        Store(typeid(T), {.component = service});
    }

    template <std::derived_from<IService> T>
    static void AssignService(std::shared_ptr<IService> service) {
        Store(typeid(T), {.plain = std::move(service)});
    }

    /// Never creates one.
    template <class T>
    static bool HasService() {
        return Find(typeid(T)) != nullptr;
    }

private:
    /// The registry owns a plain service; a component belongs to its node.
    struct Entry {
        std::shared_ptr<IService> plain = {};
        Engine::Ref<IService> component = {};

        template <class T>
        T& As() const {
            return dynamic_cast<T&>(plain ? *plain : *component);
        }
    };
    struct Registry;

    static const Entry* Find(const std::type_info& type);
    static const Entry& Store(const std::type_info& type, Entry entry);
    static Engine::Ref<Engine::Node> CreateNode(const std::type_info& type);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

}  // namespace Tovrin
