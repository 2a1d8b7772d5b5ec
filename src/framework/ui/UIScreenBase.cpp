/*
 * Ties a view's life to its view model's: bound in `Initialize`, told of `Show` and `Hide`, and
 * cleaned up when the view is destroyed.
 */
#include "framework/ui/UIScreenBase.h"

#include "engine/core/Shared.h"
#include "engine/ui/UISystem.h"

using namespace Engine;

Task<> UIScreenBase::Initialize(std::shared_ptr<IViewModelBase> vm) {
    if (!vm) co_return;
    // Must come before the new model is stored, or the old one would keep its handler and miss its
    // `Cleanup`.
    ReleaseViewModel();
    viewModel = std::move(vm);
    viewModel->PropertyChanged.Add(this, &UIScreenBase::OnViewModelPropertyChanged);
}

Task<> UIScreenBase::Show() {
    GetNode()->SetActive(true);
    GetNode()->PlaceLast();
    Shared<UISystem>().ViewAppeared();
    if (viewModel) viewModel->OnShow();
    co_return;
}

void UIScreenBase::Hide() {
    if (IsDestroyed()) return;
    // A view destroyed without `Hide` skips this call and gets only `Cleanup`.
    if (viewModel) viewModel->OnHide();
    GetNode()->Destroy();
}

void UIScreenBase::OnScreenDestroyed() {
    ReleaseViewModel();
}

void UIScreenBase::ReleaseViewModel() {
    if (!viewModel) return;
    viewModel->PropertyChanged.Remove(this, &UIScreenBase::OnViewModelPropertyChanged);
    viewModel->Cleanup();
}
