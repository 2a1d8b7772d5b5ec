/*
 * Copies templates into the scene and keeps a handle to each copy in the same map where
 * `LoadAssetAsync` keeps loaded assets. Both check the address first, and both log an exception
 * and yield nothing. The map is emptied when the service is destroyed.
 */
#include "framework/services/AddressableService.h"

#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"

ENGINE_COMPONENT(Tovrin::AddressableService);

using namespace Engine;

namespace Tovrin {

void AddressableService::OnCreated() {
    GetNode()->MakePersistent();
}

Task<Ref<Node>> AddressableService::InstantiateAsync(std::string address, Ref<Node> parent) {
    if (!CheckAddress(address)) co_return nullptr;

    try {
        const Ref<Node> original = co_await Assets::RequireAsync<Node>(address);
        // The id in the key below keeps copies of one template apart: a copy with id 7 of "a/b" is
        // held under "a/b_7", so unloading "a/b" leaves it in the map.
        const Ref<Node> copy = co_await Engine::InstantiateAsync(original, parent);
        // No copy is made for a parent that went meanwhile, which is nobody's fault.
        if (copy) loadedAssets[fmt::format("{}_{}", address, copy.Id())] = copy;
        co_return copy;
    } catch (const AssetError& error) {
        Log::Error("Failed to instantiate asset at {}: {}", address, error.what());
    } catch (const std::exception& error) {
        Log::Error("Exception while instantiating {}: {}", address, error.what());
    }
    co_return nullptr;
}

void AddressableService::UnloadAsset(const std::string& address) {
    loadedAssets.erase(address);
}

void AddressableService::UnloadAllAssets() {
    loadedAssets.clear();
}

bool AddressableService::CheckAddress(const std::string& address) {
    if (address.empty()) Log::Error("Address cannot be null or empty");
    return !address.empty();
}

const std::any* AddressableService::FindLoaded(const std::string& address) {
    const auto found = loadedAssets.find(address);
    if (found == loadedAssets.end()) return nullptr;

    // Only a `Ref<Node>` entry is tested for life; for another stored type the cast gives null and
    // the entry is returned as found. A node that is gone is erased, so the address can be loaded
    // again.
    const auto* node = std::any_cast<Ref<Node>>(&found->second);
    if (!node || *node) return &found->second;
    loadedAssets.erase(found);
    return nullptr;
}

}  // namespace Tovrin
