/*
 * Carries the loading value to the slider: setting it raises a change under a property name, and
 * the screen answers by reading the value back from the sender.
 */
#include "framework/startup/LoadingScreen.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Slider.h"

ENGINE_COMPONENT(Orbisvale::LoadingScreen);

namespace Orbisvale {

void LoadingScreenViewModel::UpdateLoadingPercent(float percent) {
    fLoadingPercent = percent;
    OnPropertyChanged(PropertyNameLoading);
}

void LoadingScreen::Describe(Engine::Fields<LoadingScreen>& fields) {
    fields.Add("sliderLoading", &LoadingScreen::sliderLoading);
}

void LoadingScreen::OnViewModelPropertyChanged(PropertyNotifier& sender, const PropertyChange& change) {
    UIScreenBase::OnViewModelPropertyChanged(sender, change);
    if (change.PropertyName != LoadingScreenViewModel::PropertyNameLoading) return;
    // A reference cast: a sender of another type would throw `std::bad_cast`.
    sliderLoading->SetValue(dynamic_cast<const LoadingScreenViewModel&>(sender).LoadingPercent());
}

}  // namespace Orbisvale
