/*
 * Reloads the content tables and then the profile under one overlay, each wrapped in its own
 * Survive, so that the second is still tried when the first fails.
 */
#include "backend/account/ReloadPlayer.h"

#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "framework/services/ServiceLocator.h"
#include "framework/services/Survive.h"
#include "framework/ui/Loading.h"

using namespace Orbisvale::Data;
using namespace Tovrin;

Engine::Task<> ReloadPlayer() {
    const Loading::Hold overlay;
    co_await Survive(ServiceLocator::GetPlainService<ConfigManager>().LoadDatas(/*forceReload=*/true));
    co_await Survive(ServiceLocator::GetPlainService<GameDataService>().GetAndUpdateUserData());
}
