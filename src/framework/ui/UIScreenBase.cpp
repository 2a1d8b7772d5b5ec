#include "framework/ui/UIScreenBase.h"

using namespace Engine;

Task<> UIScreenBase::Initialize(std::shared_ptr<IViewModelBase> vm) {
    if (!vm) co_return;
    ReleaseViewModel();
    viewModel = std::move(vm);
    viewModel->PropertyChanged.Add(this, &UIScreenBase::OnViewModelPropertyChanged);
}

Task<> UIScreenBase::Show() {
    GetNode()->SetActive(true);
    GetNode()->PlaceLast();
    if (viewModel) viewModel->OnShow();
    co_return;
}

void UIScreenBase::Hide() {
    if (IsDestroyed()) return;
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
