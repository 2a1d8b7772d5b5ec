/*
 * Moves the loading value forward on fixed steps and leaves for the home scene once it reaches 1.
 * At the default speed of 0.005 that takes about 200 steps.
 */
#include "framework/startup/LoadingSceneManager.h"

#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "framework/startup/HomeSceneManager.h"
#include "framework/startup/LoadingScreen.h"
#include "framework/ui/UIService.h"

ENGINE_COMPONENT(Orbisvale::LoadingSceneManager);

using namespace Engine;

namespace Orbisvale {

void LoadingSceneManager::Describe(Fields<LoadingSceneManager>& fields) {
    fields.Add("fLoadingSpeed", &LoadingSceneManager::fLoadingSpeed);
}

Task<> LoadingSceneManager::Initialize() {
    loadingScreenModel = std::make_shared<LoadingScreenViewModel>(std::make_shared<ModelBase>());
    const auto screen = co_await UIService::ShowScreen<LoadingScreen>(loadingScreenModel);
    screen->Show().Forget();
    // The model exists before the screen does, so fixed steps may already have moved the value;
    // the bar starts from 0 once it can be seen.
    loadingScreenModel->UpdateLoadingPercent(0);
}

void LoadingSceneManager::OnFixedUpdate() {
    // The model is null until `Initialize` has run, and the flag keeps later steps from asking for
    // the scene again.
    if (!loadingScreenModel || isLoadingScene) return;

    const float percent = loadingScreenModel->LoadingPercent();
    if (percent < 1) return loadingScreenModel->UpdateLoadingPercent(percent + fLoadingSpeed);
    Scenes::Load(kHomeScene);
    isLoadingScene = true;
}

}  // namespace Orbisvale
