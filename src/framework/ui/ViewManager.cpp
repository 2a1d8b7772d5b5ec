/*
 * Makes views by loading a template whose address is the prefix plus the class name, and copying
 * it under the root that the constructor looked up. Clear and HasView keep no list of views: they
 * search the tree below that root, inactive nodes included. Without a root, Clear does nothing and
 * HasView answers false.
 */
#include "framework/ui/ViewManager.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "framework/services/AddressableService.h"
#include "framework/ui/Loading.h"

using namespace Engine;

ViewManager::ViewManager(std::string_view rootName, std::string_view addressPrefix)
    : root(Scenes::Find(fmt::format("MainUI/{}", rootName))), addressPrefix(addressPrefix) {
    if (!root) Log::Error("{} is missing under MainUI object", rootName);
}

ViewManager::ViewTask ViewManager::CreateView(ViewType type, EInitialize initialize,
                                              std::shared_ptr<IViewModelBase> viewModel) {
    // A local of the coroutine, so the early returns release it as well as the normal end.
    const Tovrin::Loading::Hold overlay;
    const Ref<Node> original = co_await Tovrin::AddressableService::Load<Node>(std::string(addressPrefix) + type.name);
    if (!original) {
        Log::Error("The template of {} was not found", type.name);
        co_return nullptr;
    }

    const Ref<Node> node = original->Instantiate(root);
    node->name = type.name;
    // Switched off before Initialize is awaited, so that a half-filled view is not on display
    // meanwhile.
    node->SetActive(false);
    const Ref<UIScreenBase> view = type.findOn(*node);
    if (!view) {
        Log::Error("The template of {0} carries no {0} component", type.name);
        node->Destroy();
        co_return nullptr;
    }

    if (initialize == EInitialize::Yes) co_await view->Initialize(std::move(viewModel));
    co_return view;
}

void ViewManager::Clear() {
    if (!root) return;
    for (const Ref<UIScreenBase>& view : root->FindComponentsBelow<UIScreenBase>(ESearch::IncludeInactive)) {
        view->GetNode()->Destroy();
    }
}

bool ViewManager::HasView() const {
    if (!root) return false;
    // A node whose destruction has been requested can still be found here, so it is not counted.
    return std::ranges::any_of(root->FindComponentsBelow<UIScreenBase>(ESearch::IncludeInactive),
                               [](const Ref<UIScreenBase>& view) { return !view->GetNode()->IsDestroyRequested(); });
}
