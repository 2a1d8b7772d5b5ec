/// What a component's .cpp file includes: the registration line, and fields that refer to nodes, components, assets
/// and handlers. docs/architecture.md says how templates write them.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/scene/Component.h"

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

/// Every concrete component class needs this once, at namespace scope.
#define ENGINE_COMPONENT(Class) \
    [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __COUNTER__) = ::Engine::RegisterComponent<Class>()

namespace Engine {

struct ComponentType {
    std::shared_ptr<Component> (*create)();
    const RecordType& (*fields)();
    /// The address that `fields` is relative to.
    void* (*record)(Component*);
    /// Whether the class overrides the fixed, the plain and the late update.
    std::array<bool, 3> updates;
    std::string shortName;
    std::string fullName;

    static bool Register(const std::type_info& type, ComponentType description);
    /// Throws for a class that was never registered.
    static const ComponentType& Of(const std::type_info& type);
    /// By full name, or by short name if only one class has it.
    static const ComponentType* Find(std::string_view name);
};

template <std::derived_from<Component> T>
bool RegisterComponent() {
    // An override changes the class in the pointer's type, or, if it is private, hides the name.
    using Inherited = void (Component::*)();
    constexpr bool fixed = !requires { requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>; };
    constexpr bool plain = !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
    constexpr bool late = !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
    return ComponentType::Register(typeid(T), {[]() -> std::shared_ptr<Component> { return std::make_shared<T>(); },
                                               &RecordTypeOf<T>,
                                               [](Component* self) -> void* { return static_cast<T*>(self); },
                                               {fixed, plain, late}});
}

namespace Detail {

Node& ReadNodeReference(const JsonInput& in);
std::vector<NamedHandler> ReadNamedHandlers(const JsonInput& in);

}  // namespace Detail

template <class T>
struct JsonCodec<Ref<T>> {
    static constexpr bool kReadsNull = true;

    static void Read(Ref<T>& reference, const JsonInput& in) {
        reference = nullptr;
        if (in.IsNull()) return;
        Node& node = Detail::ReadNodeReference(in);
        if constexpr (std::is_same_v<T, Node>) {
            reference = &node;
        } else {
            reference = node.GetComponent<T>();
            if (!reference) in.Fail(in.Dump() + " has no " + ShortTypeName(typeid(T)));
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from) { to = from.Twin(); }
};

/// An asset is written as its address, and shared by clones.
template <Asset T>
struct JsonCodec<std::shared_ptr<T>> {
    static constexpr bool kReadsNull = true;

    static void Read(std::shared_ptr<T>& asset, const JsonInput& in) {
        asset = nullptr;
        if (in.IsNull()) return;
        try {
            asset = Assets::Require<T>(in.AsText());
        } catch (const AssetError& error) {
            in.Fail(error.what());
        }
    }
};

template <class... Args>
struct JsonCodec<Event<Args...>> {
    static void Read(Event<Args...>& event, const JsonInput& in) { event.named = Detail::ReadNamedHandlers(in); }
    static void Copy(Event<Args...>& to, const Event<Args...>& from) {
        to.named = from.named;
        for (NamedHandler& handler : to.named) handler.target = handler.target.Twin();
    }
};

}  // namespace Engine
