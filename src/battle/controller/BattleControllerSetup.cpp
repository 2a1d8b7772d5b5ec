/*
 * Builds a battle from the selected stage, hero and mode behind a loading cover. The steps run in
 * a fixed order: the tables, the stage with the hero on it, the HUD and the hero's own set-up,
 * then the camera and the waves. Each leaves in the controller's fields what the later ones use
 * without a null test. An exception in a step ends the build and leads to ReturnHome.
 */
#include <stdexcept>

#include "battle/characters/PlayerControl.h"
#include "battle/controller/BattleController.h"
#include "battle/enemies/AutoSpawner.h"
#include "battle/enemies/BasePickup.h"
#include "battle/enemies/EnemiesController.h"
#include "battle/mode/CameraControl.h"
#include "battle/mode/GameModeController.h"
#include "battle/mode/ManualAimController.h"
#include "battle/mode/MapControl.h"
#include "battle/screens/GameScreen.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/weapons/BaseWeapon.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureDecoder.h"
#include "framework/audio/SoundService.h"
#include "framework/audio/VoiceService.h"
#include "framework/services/AddressableService.h"
#include "framework/services/ObjectPoolerService.h"
#include "framework/startup/BlackLoadingDialog.h"
#include "framework/ui/UIService.h"

using namespace Engine;
using Tovrin::AddressableService;
using Tovrin::ServiceLocator;

namespace Orbisvale {
namespace {

// The starting counts that AddPickupPool hands to the pool: one for the experience pickup, the
// other for each item that the stage's rewards can drop.
constexpr int kStartingExperiencePickups = 10;
constexpr int kStartingItemPickups = 5;
/// The cover waits no longer for the stage's pictures: one still being decoded then appears when it is done.
constexpr float kMostPictureSeconds = 3;

/// Something that no battle can do without.
class MissingContent : public std::runtime_error {
public:
    // With "stage" and 7 the message reads "The stage 7 was not found".
    MissingContent(std::string_view what, int id) : runtime_error(fmt::format("The {} {} was not found", what, id)) {}
};

template <class Table>
auto RequireRow(const std::shared_ptr<Table>& table, std::string_view what, int id) {
    // Rows are looked up by the id as text. A table that is not there counts as a missing row, so
    // a caller that gets past this holds a row that is not null.
    auto row = table ? table->GetDataByID(std::to_string(id)) : nullptr;
    if (!row) throw MissingContent(what, id);
    return row;
}

}  // namespace

Task<> BattleController::InitializeAsync() {
    try {
        co_await Owned(BuildBattle());
        // Success leaves here, so ReturnHome below is reached only after one of the catches.
        co_return;
    } catch (const MissingContent& missing) {
        Log::Error("{}", missing.what());
    } catch (...) {
        Log::Exception(std::current_exception(), "BattleController");
    }
    ReturnHome();
}

/// A step of the set-up stops with the scene. Left to run on, it would build the rest of the battle into the next one.
Task<> BattleController::Owned(Task<> step) {
    // The same task is both started as a routine and returned, so the caller can wait for its end,
    // and a MissingContent thrown inside it reaches the catch in InitializeAsync.
    StartRoutine(step);
    return step;
}

Task<> BattleController::BuildBattle() {
    co_await Wait::EndOfFrame();
    Log::Info("BattleController Init");
    // The battle before may have paused as its scene ended, and the cover lifts in scaled time.
    if (Time::Scale() == 0) UnpauseGame(false);
    const auto cover = co_await UIService::CreateDialog<BlackLoadingDialog>();
    co_await cover->Show();

    co_await Owned(LoadContent());
    co_await Owned(PlaceStageAndHero());
    co_await Owned(ShowHudAndArmHero());
    AttachCamera();
    LoadWaves();
    manualAimController->Initialize(input, playerController->WeaponControl());

    co_await ServiceLocator::GetPlainService<SoundService>().LoadFootstepSounds(GameData().SelectedMapCode);
    cameraControl->EnableCamera();
    // The stage and the characters are drawn with their pictures from the first frame that shows them.
    co_await PictureDecoder::Settled(kMostPictureSeconds);
    co_await cover->Disappear();
    PlayStageMusic();
    SwitchInputScheme_Player();
    // "Move" reports only changes, and a key may have been held since before there was a hero.
    RefreshMoveInputAfterCheatMenu();

    co_await Owned(AddPickupPool(BasePickup::kExperienceID, kStartingExperiencePickups));
    const auto rewards = ConfigManager().DropRewardDatas();
    for (const auto& reward : rewards->Datas()) co_await Owned(AddPickupPool(reward->ItemID(), kStartingItemPickups));

    // Until this is set, OnFixedUpdate and PauseGame return at once. It must therefore come after
    // the hero, the view model, the game mode and the waves are in place, since the fixed step
    // uses them all.
    hasInitialize = true;
    ServiceLocator::GetPlainService<VoiceService>().PlayCharacterTalkVoice(GameData().SelectedHeroCode);
}

Task<> BattleController::LoadContent() {
    co_await ConfigManager().LoadDatas(/*forceReload=*/false);
    const auto stage = RequireRow(ConfigManager().MapDatas(), "stage", GameData().SelectedMapId);
    // Any load that has really run since the deploy has emptied the stage's tables.
    ConfigManager().LoadMapData(stage->ID());
    RewardLimit = stage->DropRewardLimit();
    RewardBonusDropRate.clear();
}

Task<> BattleController::PlaceStageAndHero() {
    const auto hero = co_await AddressableService::Load<Node>("Character/Heroes/" + GameData().SelectedHeroCode);
    if (!hero) throw MissingContent("template of hero", GameData().SelectedHeroId);
    co_await Wait::EndOfFrame();

    const auto stage = co_await AddressableService::Load<Node>("Map/" + GameData().SelectedMapCode);
    // Both templates are checked before either is placed in the scene, so a missing one leaves
    // neither a stage nor a hero behind.
    if (!stage) throw MissingContent("template of stage", GameData().SelectedMapId);
    mapControl = stage->Instantiate(kZero, Quaternion())->GetComponent<::MapControl>();
    mapControl->StartSpawnTerrain();
    co_await Wait::EndOfFrame();

    // The hero stands where the stage says, so the stage has to be in the scene first.
    const Vector3 start = mapControl->PlayerSpawnPoint()->Position();
    playerController = hero->Instantiate(start, Quaternion())->GetComponent<PlayerControl>();
    // AddPickupPool and LoadPoolIfNeeded call the pool directly, so it has to be found before the
    // pickups are prepared.
    objectPool = co_await ServiceLocator::GetSceneServiceAsync<ObjectPoolerService>();
}

Task<> BattleController::ShowHudAndArmHero() {
    gameViewModel = std::make_shared<GameScreenViewModel>(std::make_shared<ModelBase>());
    const auto hud = co_await UIService::ShowScreen<GameScreen>(gameViewModel);
    gameViewModel->UpdateKillCount();
    // Until there is a gameModeController the timer shows the time played. LoadWaves calls this
    // again once a mission's limit is known.
    UpdateTimerUI();
    gameViewModel->UpdateXP(-1, 0);

    co_await playerController->Initialize(RequireRow(ConfigManager().HeroDatas(), "hero", GameData().SelectedHeroId));
    co_await Wait::EndOfFrame();

    // Clear drops whatever listeners are there, so after the Add this one is the only one.
    // Anything else that wants to hear of damage must subscribe later.
    playerController->OnDamageTaken.Clear();
    playerController->OnDamageTaken.Add(this, [this](float damage) { gameViewModel->OnHeroDamaged(damage); });
    hud->InitSkills();
    // The weapon is read without a null test, so this has to follow the hero's Initialize.
    gameViewModel->UpdateSkillElemental(playerController->CurrentWeapon()->WeaponElement());
}

void BattleController::AttachCamera() {
    cameraControl->SetParent(playerController->CameraAnchor());
    // A stage may come without a camera effect. One that it has is moved under the camera, so that
    // it follows the view.
    if (const Ref<Node>& effect = mapControl->CameraEffect()) {
        effect->SetParent(cameraControl->GetNode());
        effect->SetActive(true);
    }
    cameraControl->CharacterCamera()->backgroundColor = mapControl->CameraBackgroundColor();
}

void BattleController::LoadWaves() {
    const EGameMode mode = GameData().SelectedGameMode;
    gameModeController = std::make_shared<Control::GameModeController>();
    gameModeController->Initialize(mode, std::to_string(GameData().SelectedMapId), ConfigManager());
    // With the map's data now loaded, a mission's timer turns from time played to time left.
    UpdateTimerUI();

    enemiesController->AutoSpawnerControl().SetAutoData(ConfigManager().AutoBehaviorDatas()->Datas());
    enemiesController->LoadMiniBossWave(ConfigManager());
    enemiesController->LoadWaveData(ConfigManager(), mode);
}

Task<> BattleController::AddPickupPool(std::string itemID, int startingCount) {
    // Two rewards may name the same item: the second finds the pool there and returns. A template
    // that does not load also ends here, without an exception, so the battle still starts.
    if (objectPool->HasPool(itemID) || !co_await LoadPoolIfNeeded(itemID, BasePickup::kTemplate)) co_return;
    // LoadPoolIfNeeded has already made the pool with its template, so this passes only the
    // starting count. The build does not wait for it.
    objectPool->AddPool(itemID, /*templateNode=*/nullptr, /*parent=*/nullptr, startingCount).Forget();
}

}  // namespace Orbisvale
