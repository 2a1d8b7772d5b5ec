/// Runs the boot scene: fills the loading bar and then loads the home scene. The bar keeps a fixed pace, and measures
/// nothing.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Orbisvale {

class LoadingScreenViewModel;

class LoadingSceneManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<LoadingSceneManager>& fields);

    void OnStart() override { Initialize().Forget(); }
    void OnFixedUpdate() override;

private:
    Engine::Task<> Initialize();

    /// The share of the bar that one fixed step adds.
    float fLoadingSpeed = 0.005f;
    std::shared_ptr<LoadingScreenViewModel> loadingScreenModel;
    bool isLoadingScene = false;
};

}  // namespace Orbisvale
