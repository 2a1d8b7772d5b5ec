/// The boot scene's screen, with its bar, and the view model that moves the bar.
#pragma once

#include <string_view>

#include "framework/ui/UIScreenBase.h"
#include "framework/ui/ViewModelBase.h"

namespace Engine {
class Slider;
}

namespace Orbisvale {

class LoadingScreenViewModel : public ViewModelBase<ModelBase> {
public:
    static constexpr std::string_view PropertyNameLoading = "Loading";

    explicit LoadingScreenViewModel(std::shared_ptr<ModelBase> model) : ViewModelBase(std::move(model)) {}

    /// From 0 to a little over 1.
    float LoadingPercent() const { return fLoadingPercent; }
    void UpdateLoadingPercent(float percent);

private:
    float fLoadingPercent = 0;
};

class LoadingScreen : public UIScreenBase {
public:
    static void Describe(Engine::Fields<LoadingScreen>& fields);

protected:
    void OnViewModelPropertyChanged(PropertyNotifier& sender, const PropertyChange& change) override;

private:
    Engine::Ref<Engine::Slider> sliderLoading;
};

}  // namespace Orbisvale
