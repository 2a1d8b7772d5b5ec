/// The base of every view: screens, and through their own bases, popups and dialogs. A view is made inactive by its
/// manager, appears with `Show`, and is destroyed by `Hide`.
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/ui/ViewModelBase.h"

class UIScreenBase : public Engine::Component {
public:
    /// Binds the view model, letting go of any before it. Null changes nothing.
    virtual Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm);
    /// Activates the view in front of its siblings. It does not wait for the player.
    virtual Engine::Task<> Show();
    virtual void Hide();

    /// A view overrides `OnScreenDestroyed` instead.
    void OnDestroyed() final { OnScreenDestroyed(); }

protected:
    virtual void OnViewModelPropertyChanged(PropertyNotifier& /*sender*/, const PropertyChange& /*change*/) {}
    /// However the view ends, with `Hide` or without. An override calls this too.
    virtual void OnScreenDestroyed();

    std::shared_ptr<IViewModelBase> viewModel;

private:
    void ReleaseViewModel();
};
