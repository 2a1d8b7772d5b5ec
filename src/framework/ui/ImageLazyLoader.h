/// An image whose picture comes later, from an asset address or from the web, and fades in. Each load cancels the one
/// before. A load that fails is logged and leaves the image hidden.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tovrin {

class ImageLazyLoader : public Engine::Component {
public:
    enum class LoadType { Internal = 0, External = 1 };

    struct Options {
        bool preserveAspect = false;
        bool isSetNativeSize = false;
        /// The run's cache goes by file name: two addresses that end alike share one picture.
        bool isUseCache = false;
        /// Runs once the picture is on the image.
        std::function<void()> callback = {};
    };

    static void Describe(Engine::Fields<ImageLazyLoader>& fields);

    /// `icon->Load(url, LoadType::External, {.preserveAspect = true}).Forget()`. An empty path hides the image.
    Engine::Task<> Load(std::string assetPath, LoadType loadType, Options options);
    Engine::Task<> Load(std::string assetPath, LoadType loadType = LoadType::Internal);

    /// The image on this node, added if there is none.
    const Engine::Ref<Engine::Image>& Image();
    /// The last picture that was applied.
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite; }

    void OnCreated() override;
    void OnDisabled() override { EndFade(); }
    void OnDestroyed() override { loadCancellation.Cancel(); }

private:
    using SpriteTask = Engine::Task<std::shared_ptr<Engine::Sprite>>;

    static SpriteTask LoadFromInternal(std::string assetPath, Engine::CancellationToken token);
    static SpriteTask LoadFromExternal(std::string url, Engine::CancellationToken token);

    bool IsShowingConfigured(const std::string& path);
    void Apply(const std::string& path, std::shared_ptr<Engine::Sprite> loaded, const Options& options);
    void FadeIn();
    void EndFade();
    void ReleaseSpinner();

    // What the template asks to be loaded when the component is created.
    bool loadOnAwake = true;
    std::string configuredPath;
    LoadType configuredType = LoadType::Internal;
    bool preserveAspect = false;
    bool isSetNativeSize = false;
    bool isUseCache = false;
    /// Not read: the spinner shows whenever there is one.
    bool isShowLoading = false;

    /// Seconds; 0 for no fade.
    float timeFade = 0.2f;
    Engine::Ref<Engine::Image> image;
    Engine::Tween imageFadeTween;
    Engine::CancellationSource loadCancellation;
    /// Serves the first load only.
    Engine::Ref<Engine::Node> spinner;
    std::shared_ptr<Engine::Sprite> sprite;
    std::string spritePath;
    bool hasBeenAsked = false;
};

}  // namespace Tovrin
