/// Assets by address. The catalogue is the list of files found under the asset folders at start; an address is looked
/// up there and never becomes a path. `<folder>/images/Icon/Rank/1.png` is the image "Icon/Rank/1". Of two files at one
/// address, the one in the earlier folder is kept, unless it is an SVG: that is the source of a picture baked from it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tasks/Wait.h"

namespace Engine {

class JsonDocument;

/// Not found, or not readable as what was asked for. The message names the file and the place.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct AssetFile {
    std::string address;
    std::string path;
    /// With its dot.
    std::string extension;

    /// Both throw. The document is an authored one: comments pass, unknown keys do not.
    std::string ReadBytes() const;
    JsonDocument ReadDocument() const;
};

/// A kind of asset names its folder, and has a `static std::shared_ptr<T> Load(const AssetFile&)` that throws on
/// failure.
template <class T>
concept Asset = requires { std::string_view(T::kAssetFolder); };

/// A kind that has `static constexpr bool kLoadsOffFrame = true` is read by `RequireAsync` on a worker thread, while
/// the frames go on: its `Load` must then touch nothing but the file and what it makes.
template <class T>
concept LoadsOffFrame = Asset<T> && requires { requires T::kLoadsOffFrame; };

/// A template is a `Node` outside the scene, which is never active. Any other asset is shared.
template <class T>
using AssetHandle = std::conditional_t<std::is_same_v<T, Node>, Ref<Node>, std::shared_ptr<T>>;

namespace Detail {

using AssetLoader = std::shared_ptr<void> (*)(const AssetFile&);

std::shared_ptr<void> RequireAsset(const std::type_info& type, std::string_view folder, std::string_view address,
                                   AssetLoader load);
const AssetFile& RequireFile(std::string_view folder, std::string_view address);
bool IsAssetLoaded(const std::type_info& type, std::string_view address);
Ref<Node> RequireTemplate(std::string_view address);
bool IsTemplateLoaded(std::string_view address);
/// Loads `address` on a worker thread, or takes it from the cache; one load serves all who wait for it.
Task<std::shared_ptr<void>> RequireAssetOffFrame(std::type_index type, std::string_view folder, std::string address,
                                                 AssetLoader load);
/// Loads off the frame the models that the template names, and those that the templates it extends name, so that
/// reading it then finds them ready.
Task<> PrepareTemplate(std::string address);

}  // namespace Detail

namespace Assets {

const AssetFile* Find(std::string_view folder, std::string_view address);
/// Sorted.
std::vector<std::string> List(std::string_view folder);
/// The catalogue's entry for assets/config/<name>.json; throws `AssetError` when there is none.
const AssetFile& Config(std::string_view name);

/// Loads once and keeps the asset for the run. Throws `AssetError`.
template <class T>
AssetHandle<T> Require(std::string_view address) {
    if constexpr (std::is_same_v<T, Node>) {
        return Detail::RequireTemplate(address);
    } else {
        const auto load = [](const AssetFile& file) -> std::shared_ptr<void> { return T::Load(file); };
        return std::static_pointer_cast<T>(Detail::RequireAsset(typeid(T), T::kAssetFolder, address, load));
    }
}

/// Like `Require`, but a failure is logged and gives nothing.
template <class T>
AssetHandle<T> Load(std::string_view address) {
    try {
        return Require<T>(address);
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

/// Completes at once for an asset that is loaded, else on a later frame: the next, or for a kind that loads off the
/// frame (and a template that names such assets) the first after the work is done. Throws `AssetError`.
template <class T>
Task<AssetHandle<T>> RequireAsync(std::string address) {
    if constexpr (LoadsOffFrame<T>) {
        const auto load = [](const AssetFile& file) -> std::shared_ptr<void> { return T::Load(file); };
        co_return std::static_pointer_cast<T>(
            co_await Detail::RequireAssetOffFrame(typeid(T), T::kAssetFolder, std::move(address), load));
    } else {
        const bool loaded =
            std::is_same_v<T, Node> ? Detail::IsTemplateLoaded(address) : Detail::IsAssetLoaded(typeid(T), address);
        if (!loaded) {
            if constexpr (std::is_same_v<T, Node>) co_await Detail::PrepareTemplate(address);
            co_await Wait::NextFrame();
        }
        co_return Require<T>(address);
    }
}

}  // namespace Assets

}  // namespace Engine
