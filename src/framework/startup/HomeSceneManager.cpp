/*
 * Chooses between two ways into the home scene. Coming back from a battle, it refreshes the user's
 * data and shows the home screen; otherwise it brings the services up, shows the start notices and
 * then the sign-in screen. Both end by starting the home music. A full start whose content fails
 * to load ends in a reload of this scene instead, which runs the whole sequence again from
 * `OnStart`.
 */
#include "framework/startup/HomeSceneManager.h"

#include "backend/account/AccountService.h"
#include "engine/scene/Application.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/audio/BGMService.h"
#include "framework/audio/SoundService.h"
#include "framework/audio/VoiceService.h"
#include "framework/services/Survive.h"
#include "framework/startup/StartNotices.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIDialogBase.h"
#include "framework/ui/UIService.h"
#include "home/HomeServices.h"
#include "home/auth/AuthenticationScreen.h"
#include "home/webview/WebViewService.h"

ENGINE_COMPONENT(Orbisvale::HomeSceneManager);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

namespace Orbisvale {
namespace {

constexpr int kFramesPerSecond = 60;
/// Long enough for a dialog that has been asked for to be made.
constexpr int kFramesForADialog = 5;

bool IsDialogOpen() {
    return bool(Scenes::FindFirst<UIDialogBase>());
}

}  // namespace

void HomeSceneManager::OnStart() {
    Application::Current().targetFrameRate = kFramesPerSecond;
    Initialize().Forget();
}

Task<> HomeSceneManager::Initialize() {
    co_await Loading::PreloadAsync();
    // `ReturnFromBattle` clears the second flag, so the next load of this scene takes the full way
    // unless the flag is set again.
    if (GameData().IsInitialized && GameData().LoadHomeScreenOnInit) {
        co_await ReturnFromBattle();
    } else {
        if (!co_await StartServices()) co_return co_await StartAgainOnceRead();
        co_await StartNotices::ShowAll();
        co_await UIService::ShowScreen<AuthenticationScreen>();
    }
    BGMService::PlayTrack(EBGM::bgm_Home).Forget();
}

Task<> HomeSceneManager::StartAgainOnceRead() {
    // Gives a dialog opened by the failed load up to five frames to appear; the general error is
    // shown only if none has, so the player does not get two for one failure.
    for (int frame = 0; frame < kFramesForADialog && !IsDialogOpen(); ++frame) co_await Wait::NextFrame();
    if (!IsDialogOpen()) co_await UIService::ShowErrorDialog("The game's content could not be loaded.");
    // Closing the dialog of a lost session signs out, under the overlay.
    while (IsDialogOpen() || Loading::IsVisible()) co_await Wait::NextFrame();
    if (!Application::Current().IsQuitRequested()) Scenes::Load(kHomeScene);
}

Task<> HomeSceneManager::ReturnFromBattle() {
    Loading::Hold overlay;
    // A refresh that throws is logged, and the home screen is shown all the same.
    co_await Survive(GameData().GetAndUpdateUserData());
    overlay.Release();
    UIService::ShowHomeScreen().Forget();
    GameData().LoadHomeScreenOnInit = false;
}

Task<bool> HomeSceneManager::StartServices() {
    // Covers both returns below: an early `false` takes the overlay down as well.
    const Loading::Hold overlay;
    co_await ServiceLocator::GetPlainService<SoundService>().InitializeAsync();
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    co_await Api().InitializeAsync();

    if (account->IsAuthenticated()) {
        // `Survive` turns an exception into false, so a load that throws and one that reports
        // failure end the start alike. Without a signed-in player this step is skipped.
        if (!co_await Survive(Config().LoadDatas())) co_return false;
        co_await GameData().InitializeAsync();
    }
    // The result is dropped on purpose: missing settings do not stop the start.
    co_await Survive(Config().LoadSettingData());

    co_await ServiceLocator::GetSceneServiceAsync<WebViewService>();
    ServiceLocator::GetPlainService<VoiceService>();
    co_await UIService::Get();
    co_return true;
}

}  // namespace Orbisvale
