/// From the deploy button to the battle scene: a session on the backend, the roster, and the covered scene change.
#include <algorithm>
#include <utility>

#include "analytics/driver/Analytics.h"
#include "battle/controller/BattleEndOutbox.h"
#include "engine/core/ScopeGuard.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Wait.h"
#include "framework/audio/VoiceService.h"
#include "framework/services/GamePrefs.h"
#include "framework/startup/BlackLoadingDialog.h"
#include "framework/ui/UIService.h"
#include "home/HomeServices.h"
#include "home/worldmap/MapDetailUI.h"
#include "home/worldmap/WorldmapScreen.h"

using namespace Engine;
using namespace HomeServices;
using Orbisvale::EGameMode;

namespace {

constexpr const char* kGameScene = "GameScene";
/// A load whose activation is held back stops just above this.
constexpr float kSceneReady = 0.89f;
/// How long the battle sets itself up behind the cover.
constexpr float kCoverSeconds = 2;

}  // namespace

Task<> WorldmapScreen::OnClickDeployButton() {
    if (std::exchange(isDeploying, true)) co_return;
    const ScopeGuard finished([this] { isDeploying = false; });

    const auto cover = co_await UIService::CreateDialog<Orbisvale::BlackLoadingDialog>();
    co_await cover->Show();
    try {
        // The scene change takes the cover with it.
        if (co_await OpenBattleSession() && co_await LoadGameScene()) co_return;
    } catch (const std::exception& error) {
        Log::Error("The deploy failed: {}", error.what());
    }
    cover->Disappear().Forget();
}

Task<bool> WorldmapScreen::OpenBattleSession() {
    const auto& detail = mapDetailUI->GetMapProgressData();
    const BattleStartRequestData request{.mapId = detail ? detail->mapId : currentMapItem->id,
                                         .difficultyLevel = std::max(mapDetailUI->CurrentLevel(), 1),
                                         .isEndlessMode = GameData().SelectedGameMode == EGameMode::Endless};
    // A new session closes the old one, which must not go without the rewards of its kept report.
    co_await Orbisvale::BattleEndOutbox::SendBeforeNewBattle();
    const auto reply =
        co_await Api().PostAsync<BattleStartResponse>(APIDefines::BATTLE_START_SESSION_API, Json::Write(request));
    if (!reply || !reply->data) co_return false;
    GameData().CurrentBattleSession = reply->data;

    const std::string key = std::to_string(request.mapId);
    Config().LoadMapData(key);
    const auto stage = Config().MapDatas()->GetDataByID(key);
    if (!stage) co_return false;
    GameData().SelectedMapCode = stage->MapCode();
    GameData().SelectedMapId = request.mapId;
    GameData().MapLevel = mapDetailUI->CurrentLevel();

    Tovrin::ServiceLocator::GetPlainService<VoiceService>().Stop();
    GamePrefs::SetInt(EndlessModeKey(request.mapId), request.isEndlessMode ? 1 : 0);
    GamePrefs::SetInt(SELECTED_MAP_INDEX_KEY, currentMapIndex);
    co_return true;
}

Task<bool> WorldmapScreen::LoadGameScene() {
    if (!co_await LoadRoster() || IsDestroyed()) co_return false;
    auto& state = GameData();
    state.SelectedMapCode = currentMapItem->mapCode;
    state.SelectedMapName = currentMapItem->name;
    state.SelectedMapId = currentMapItem->id;
    state.ArtifactCore = 0;
    Analytics::TrackBattleStart(state.SelectedMapId, EnumName(state.SelectedGameMode), state.MapLevel);

    const Ref<Node> cover = fakeLoadingScreenTemplate->Instantiate();
    cover->MakePersistent();
    const auto load = Scenes::Load(kGameScene);
    load->allowActivation = false;
    while (load->progress < kSceneReady) co_await Wait::NextFrame();
    load->allowActivation = true;

    // This screen is gone from here on. Real time: a pause in these seconds would keep the cover over its own menu.
    co_await Wait::RealSeconds(kCoverSeconds);
    cover->Destroy();
    co_return true;
}

/// When the request fails, the last battle's hero and weapon do; false when there are none.
Task<bool> WorldmapScreen::LoadRoster() {
    auto& state = GameData();
    try {
        if (const auto reply = co_await Api().GetAsync<RosterResponse>(APIDefines::ROSTER_API)) {
            const HeroData& hero = *reply->data->equippedHero;
            const WeaponData& weapon = *reply->data->equippedWeapon;
            state.SelectedHeroCode = hero.code;
            state.SelectedHeroId = hero.id;
            state.SelectedWeaponCode = weapon.code;
            state.SelectedWeaponId = weapon.id;
            co_return true;
        }
    } catch (const std::exception& error) {
        Log::Error("Failed to load roster before battle: {}", error.what());
        co_return false;
    }
    // The last battle may have been another player's.
    const auto heroes = Config().HeroDatas();
    co_return heroes && heroes->GetDataByID(std::to_string(state.SelectedHeroId)) != nullptr;
}
