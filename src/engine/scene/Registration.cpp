/*
 * Keeps the table of component classes and turns node and handler references in JSON into live
 * objects. An ENGINE_COMPONENT line calls Register during static initialization; afterwards Of
 * looks a class up by its C++ type, and Find by name. The readers report bad input through
 * `in.Fail`, which they count on not to return.
 */
#include "engine/scene/Registration.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

/// Filled before `main`, and never changed after.
struct Registry {
    // Elements of an unordered_map keep their address when it grows, so `byName` can point at
    // them.
    std::unordered_map<std::type_index, ComponentType> byType;
    /// Null for a name that several classes share.
    std::map<std::string, const ComponentType*, std::less<>> byName;

    static Registry& Get() {
        // Built on first use, so registrations may run in whatever order the source files are
        // initialized.
        static Registry registry;
        return registry;
    }

    void AddName(const std::string& name, const ComponentType* type) {
        const auto [entry, isNew] = byName.emplace(name, type);
        // If two classes share the short name "Door", that entry becomes null while their
        // differing full names still work. A class whose short and full names are equal arrives
        // twice with the same pointer and is left alone.
        if (!isNew && entry->second != type) entry->second = nullptr;
    }
};

NamedHandler ReadNamedHandler(const JsonInput& in) {
    const std::string& text = in.AsText();
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) in.Fail("expected \"node:Handler\"");
    const std::string name = text.substr(colon + 1);
    for (const auto& component : Detail::ReadNodeReference(in).ComponentList()) {
        if (component->Type().fields().HasHandler(name)) return {component.get(), name};
    }
    in.Fail("no component of that node has the handler " + name);
}

}  // namespace

bool ComponentType::Register(const std::type_info& type, ComponentType description) {
    description.shortName = ShortTypeName(type);
    description.fullName = Engine::FullTypeName(type);
    Registry& registry = Registry::Get();
    // A type registered twice keeps its first description.
    const ComponentType& kept = registry.byType.emplace(type, std::move(description)).first->second;
    registry.AddName(kept.shortName, &kept);
    registry.AddName(kept.fullName, &kept);
    return true;
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
    const auto& types = Registry::Get().byType;
    const auto found = types.find(type);
    if (found == types.end()) throw std::logic_error(Engine::FullTypeName(type) + " lacks its ENGINE_COMPONENT line");
    return found->second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto& names = Registry::Get().byName;
    const auto found = names.find(name);
    // Null means either an unknown name or one that is shared.
    return found == names.end() ? nullptr : found->second;
}

Node& Detail::ReadNodeReference(const JsonInput& in) {
    if (in.AsText().starts_with('@')) {
        try {
            return *RequireTemplate(std::string_view(in.AsText()).substr(1));
        } catch (const AssetError& error) {
            in.Fail(error.what());
        }
    }
    Node* node = in.Source().findNode ? in.Source().findNode(in) : nullptr;
    // A source without `findNode` ends here too, so it can refer only to templates.
    if (!node) in.Fail("no node matches " + in.Dump());
    return *node;
}

std::vector<NamedHandler> Detail::ReadNamedHandlers(const JsonInput& in) {
    if (!in.IsArray()) return {ReadNamedHandler(in)};
    std::vector<NamedHandler> handlers;
    for (std::size_t index = 0; index < in.ArraySize(); ++index) handlers.push_back(ReadNamedHandler(in.At(index)));
    return handlers;
}

}  // namespace Engine
