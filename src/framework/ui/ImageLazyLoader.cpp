/*
 * Loads a sprite by its path and puts it on the node's image. `Load` cancels the load before it,
 * takes the picture from the cache or awaits one of two loaders, and hands it to `Apply`, which
 * sets the sprite, starts the fade, fills the cache and runs the callback. A token taken before
 * the wait decides whether a finished load may still touch the image, so a newer load or the
 * component's destruction wins.
 */
#include "framework/ui/ImageLazyLoader.h"

#include "engine/net/Http.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "framework/services/AddressableService.h"
#include "framework/services/BaseCache.h"
#include "framework/services/PoolService.h"
#include "framework/services/StringUtil.h"
#include "framework/ui/ImageExtension.h"

ENGINE_COMPONENT(Tovrin::ImageLazyLoader);

using namespace Engine;

namespace Tovrin {

namespace {

using SpriteCache = BaseCache<std::shared_ptr<Sprite>>;

/// Null for anything but a whole picture from a web address.
Task<std::shared_ptr<Sprite>> Download(std::string url, CancellationToken token) {
    // Anything else is turned away before a request is made.
    if (!Http::IsWebAddress(url)) co_return nullptr;
    HttpRequest request;
    request.url = url;
    HttpResponse response = co_await Http::Send(std::move(request), token);
    co_return response.Ok() ? Sprite::FromBytes(std::move(response.body), url) : nullptr;
}

}  // namespace

void ImageLazyLoader::Describe(Fields<ImageLazyLoader>& fields) {
    fields.Add("loadOnAwake", &ImageLazyLoader::loadOnAwake)
        .Add("assetPath", &ImageLazyLoader::configuredPath)
        .Add("loadType", &ImageLazyLoader::configuredType)
        .Add("preserveAspect", &ImageLazyLoader::preserveAspect)
        .Add("isSetNativeSize", &ImageLazyLoader::isSetNativeSize)
        .Add("isUseCache", &ImageLazyLoader::isUseCache)
        .Add("isShowLoading", &ImageLazyLoader::isShowLoading)
        .Add("timeFade", &ImageLazyLoader::timeFade)
        .Add("loading", &ImageLazyLoader::spinner);
}

void ImageLazyLoader::OnCreated() {
    // Not over a load that code started while the node was still inactive.
    if (!loadOnAwake || configuredPath.empty() || hasBeenAsked) return;
    Load(configuredPath, configuredType, {preserveAspect, isSetNativeSize, isUseCache}).Forget();
}

// Found or added on first use and then kept, so callers need not care whether the node came with
// an image.
const Ref<Engine::Image>& ImageLazyLoader::Image() {
    if (!image) image = GetComponent<Engine::Image>();
    if (!image) image = GetNode()->AddComponent<Engine::Image>();
    return image;
}

Task<> ImageLazyLoader::Load(std::string assetPath, LoadType loadType) {
    return Load(std::move(assetPath), loadType, {});
}

Task<> ImageLazyLoader::Load(std::string assetPath, LoadType loadType, Options options) {
    hasBeenAsked = true;
    // Comes before the early returns, so that an older load cannot put its picture over a hidden
    // image or one that is already right.
    loadCancellation.Cancel();
    if (assetPath.empty()) {
        if (spinner) spinner->SetActive(false);
        co_return Image()->SetEnabled(false);
    }
    // Only the template's own path is spared a second load. Nothing in the options takes effect on
    // this return.
    if (IsShowingConfigured(assetPath)) co_return;

    // No value means that the picture is not cached or the cache is not wanted; a value that holds
    // null, set below, means that a load failed. A web address ending in "a.png" is looked up as
    // "a", an asset path as it stands.
    auto loaded = options.isUseCache ? SpriteCache::Instance().Get(StringUtil::GetIdFromURL(assetPath)) : std::nullopt;
    if (!loaded) {
        if (spinner) spinner->SetActive(true);
        Image()->SetEnabled(false);
        // Taken after the cancel above, so it stands for this load and is cancelled by the next
        // one.
        const CancellationToken token = loadCancellation.Token();
        loaded = co_await (loadType == LoadType::Internal ? LoadFromInternal : LoadFromExternal)(assetPath, token);
        // The spinner now belongs to the load that took over.
        if (token.IsCancelled() || IsDestroyed()) co_return;
    }
    ReleaseSpinner();
    // After a failure the image stays disabled from above, nothing is cached and the callback does
    // not run.
    if (*loaded) Apply(assetPath, *loaded, options);
}

ImageLazyLoader::SpriteTask ImageLazyLoader::LoadFromInternal(std::string assetPath, CancellationToken token) {
    auto loaded = co_await AddressableService::Load<Engine::Sprite>(assetPath);
    // The token does not reach the asset load; it only silences the error when nobody wants the
    // result any more.
    if (!loaded && !token.IsCancelled()) Log::Error("Loading Sprite at [{}] not found!", assetPath);
    co_return loaded;
}

ImageLazyLoader::SpriteTask ImageLazyLoader::LoadFromExternal(std::string url, CancellationToken token) {
    // Cancellation and standard exceptions both end as null, so `Load` has one kind of failure to
    // handle.
    try {
        auto loaded = co_await Download(url, token);
        if (!loaded) Log::Warning("[LoadFromExternal] Loading image at [{}] not found!", url);
        co_return loaded;
    } catch (const Cancelled&) {
        Log::Warning("[LoadFromExternal] Cancel loading image at [{}]", url);
    } catch (const std::exception& error) {
        Log::Warning("[LoadFromExternal] Exception loading image at [{}], error: [{}]", url, error.what());
    }
    co_return nullptr;
}

bool ImageLazyLoader::IsShowingConfigured(const std::string& path) {
    // The path alone is not enough: loading an empty path hides the image but leaves `spritePath`
    // as it was.
    return path == configuredPath && path == spritePath && Image()->IsEnabled();
}

void ImageLazyLoader::Apply(const std::string& path, std::shared_ptr<Engine::Sprite> loaded, const Options& options) {
    sprite = std::move(loaded);
    spritePath = path;
    // `Image()` fills the member that the lines below, and `FadeIn`, use directly.
    Image()->preserveAspect = options.preserveAspect;
    image->SetSprite(sprite);
    image->SetEnabled(true);
    if (timeFade > 0) FadeIn();
    if (options.isSetNativeSize) image->SetNativeSize();
    if (options.isUseCache) SpriteCache::Instance().Add(StringUtil::GetIdFromURL(path), sprite);
    // Last, so that the callback finds the sprite, its size and the cache in place; the fade may
    // still be running.
    if (options.callback) options.callback();
}

void ImageLazyLoader::FadeIn() {
    // Must come before the alpha is set to 0, since completing the old fade moves the alpha to its
    // end value.
    EndFade();
    ImageExtension::SetAlpha(*image, 0);
    // Real time: icons also load while the battle is paused.
    imageFadeTween = Tween::Alpha(image, 1, timeFade).InRealTime();
}

void ImageLazyLoader::EndFade() {
    // Completed, or the picture would stay half faded.
    imageFadeTween.Kill(/*complete=*/true);
}

void ImageLazyLoader::ReleaseSpinner() {
    // Leaves the member null, so later loads skip the spinner and it is not released twice.
    if (spinner) PoolHelper::Release(std::exchange(spinner, nullptr));
}

}  // namespace Tovrin
