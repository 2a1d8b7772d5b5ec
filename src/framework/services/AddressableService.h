/// The game's gate to assets. A failure is logged and yields nothing; it is never thrown.
///
///     const auto hero = co_await AddressableService::Load<Engine::Node>("Character/Heroes/" + code);
#pragma once

#include <any>
#include <string>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "framework/services/ServiceLocator.h"

namespace Tovrin {

class AddressableService : public Engine::Component, public IService {
public:
    /// `LoadAssetAsync` for a caller that does not hold the service.
    template <class T>
    static Engine::Task<Engine::AssetHandle<T>> Load(std::string address) {
        const auto service = co_await ServiceLocator::GetSceneServiceAsync<AddressableService>();
        co_return co_await service->template LoadAssetAsync<T>(std::move(address));
    }

    /// `T` is `Engine::Node` for a template. An address is loaded once, and as one type: asked for as another, it
    /// yields nothing.
    template <class T>
    Engine::Task<Engine::AssetHandle<T>> LoadAssetAsync(std::string address) {
        using Handle = Engine::AssetHandle<T>;
        if (!CheckAddress(address)) co_return nullptr;
        if (const std::any* loaded = FindLoaded(address)) {
            const Handle* asset = std::any_cast<Handle>(loaded);
            co_return asset ? *asset : Handle();
        }

        try {
            Handle asset = co_await Engine::Assets::RequireAsync<T>(address);
            loadedAssets[address] = asset;
            co_return asset;
        } catch (const Engine::AssetError& error) {
            Engine::Log::Error("Failed to load asset at {}: {}", address, error.what());
        } catch (const std::exception& error) {
            Engine::Log::Error("Exception while loading {}: {}", address, error.what());
        }
        co_return nullptr;
    }

    /// A copy of the template, placed relative to `parent`. The caller destroys it.
    Engine::Task<Engine::Ref<Engine::Node>> InstantiateAsync(std::string address,
                                                             Engine::Ref<Engine::Node> parent = nullptr);
    void UnloadAsset(const std::string& address);
    void UnloadAllAssets();

    void OnCreated() override;
    void OnDestroyed() override { UnloadAllAssets(); }

private:
    static bool CheckAddress(const std::string& address);
    const std::any* FindLoaded(const std::string& address);

    /// Handles by address; that of a copy is under "<address>_<its id>".
    std::unordered_map<std::string, std::any> loadedAssets;
};

}  // namespace Tovrin
