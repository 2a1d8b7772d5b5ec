/*
 * Drives one shared overlay by a count of opens. The static calls start coroutines on the shared
 * instance and do not wait for them. An open may have to wait for the template before it is
 * counted, so a close that arrives meanwhile polls until no such open is left; otherwise it would
 * be counted first and the overlay would stay up.
 */
#include "framework/ui/Loading.h"

#include <algorithm>

#include "engine/core/ScopeGuard.h"
#include "engine/core/Shared.h"
#include "framework/services/AddressableService.h"
#include "framework/ui/UILoading.h"

using namespace Engine;

namespace Tovrin {

namespace {

constexpr const char* kLoadingPath = "Common/Loading";
constexpr int kClosePollFrames = 5;

}  // namespace

void Loading::Open(Ref<Node> parent, bool isForceLoading) {
    Log::Info("Loading Open");
    Shared<Loading>().OpenLoading(std::move(parent), isForceLoading).Forget();
}

void Loading::Close(bool force) {
    Log::Info("Loading Close");
    Shared<Loading>().CloseLoading(force).Forget();
}

Task<> Loading::PreloadAsync() {
    return FindShared<Loading>() ? Task<>::Done() : Shared<Loading>().PreloadLoading();
}

bool Loading::IsVisible() {
    const Loading* instance = FindShared<Loading>();
    return instance && instance->loadingObject && instance->loadingObject->IsActiveInScene();
}

Task<> Loading::OpenLoading(Ref<Node> parent, bool isForced) {
    isForceLoading = isForced;
    bool isNew = false;
    if (!loadingObject) {
        ++opensCreatingObject;
        // Runs on failure too, or closes would wait for ever. Nothing is awaited between this and
        // the count below, so no close slips in between.
        const ScopeGuard counted([this] { --opensCreatingObject; });
        isNew = co_await CreateObject(std::move(parent));
        if (!loadingObject) co_return;
    }

    // A new overlay is shown whatever the count: opens outlast the scene that took the last one away.
    if (++loadingCount == 1 || isNew) loadingComponent->Show();
}

Task<> Loading::CloseLoading(bool force) {
    if (isForceLoading && !force) co_return;
    while (opensCreatingObject > 0) co_await Wait::Frames(kClosePollFrames);

    isForceLoading = false;
    // Two opens and one close leave 1, and the overlay stays; a close too many stops at 0.
    loadingCount = force ? 0 : std::max(loadingCount - 1, 0);
    if (loadingCount == 0 && loadingComponent) loadingComponent->Hide();
}

Task<> Loading::PreloadLoading() {
    // If an open made the overlay first, it is in use and must not be hidden here.
    if (co_await CreateObject(nullptr)) loadingObject->SetActive(false);
}

/// True when this call made the overlay. Calls that overlap the template's load share the first one's.
Task<bool> Loading::CreateObject(Ref<Node> parent) {
    const Ref<Node> original = co_await AddressableService::Load<Node>(kLoadingPath);
    if (!original) Log::Error("The loading overlay's template was not found at {}", kLoadingPath);
    // Checked after the wait: of two overlapping calls, the second finds the first one's overlay
    // and makes no other.
    if (!original || loadingObject) co_return false;

    loadingObject = original->Instantiate(parent);
    loadingComponent = loadingObject->GetComponent<UILoading>();
    co_return true;
}

}  // namespace Tovrin
