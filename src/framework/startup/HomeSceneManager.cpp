#include "framework/startup/HomeSceneManager.h"

#include "backend/account/AccountService.h"
#include "backend/api/APIService.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Application.h"
#include "engine/scene/Registration.h"
#include "framework/audio/BGMService.h"
#include "framework/audio/SoundService.h"
#include "framework/audio/VoiceService.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "home/auth/AuthenticationScreen.h"
#include "home/webview/WebViewService.h"

ENGINE_COMPONENT(Orbisvale::HomeSceneManager);

using namespace Engine;
using namespace Tovrin;

namespace Orbisvale {
namespace {

constexpr int kFramesPerSecond = 60;

Data::GameDataService& GameData() {
    return ServiceLocator::GetPlainService<Data::GameDataService>();
}

}  // namespace

void HomeSceneManager::OnStart() {
    Application::Current().targetFrameRate = kFramesPerSecond;
    Initialize().Forget();
}

Task<> HomeSceneManager::Initialize() {
    co_await Loading::PreloadAsync();
    if (GameData().IsInitialized && GameData().LoadHomeScreenOnInit) {
        co_await ReturnFromBattle();
    } else {
        if (!co_await StartServices()) co_return;
        co_await UIService::ShowScreen<AuthenticationScreen>();
    }
    BGMService::PlayTrack(EBGM::bgm_Home).Forget();
}

Task<> HomeSceneManager::ReturnFromBattle() {
    Loading::Hold overlay;
    co_await GameData().GetAndUpdateUserData();
    overlay.Release();
    UIService::ShowHomeScreen().Forget();
    GameData().LoadHomeScreenOnInit = false;
}

Task<bool> HomeSceneManager::StartServices() {
    const Loading::Hold overlay;
    co_await ServiceLocator::GetPlainService<SoundService>().InitializeAsync();
    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    co_await ServiceLocator::GetPlainService<APIService>().InitializeAsync();

    auto& config = ServiceLocator::GetPlainService<Data::ConfigManager>();
    if (account->IsAuthenticated()) {
        if (!co_await config.LoadDatas()) co_return false;
        co_await GameData().InitializeAsync();
    }
    co_await config.LoadSettingData();

    co_await ServiceLocator::GetSceneServiceAsync<WebViewService>();
    ServiceLocator::GetPlainService<VoiceService>();
    co_await UIService::Get();
    co_return true;
}

}  // namespace Orbisvale
