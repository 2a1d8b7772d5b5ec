/// One battle, from the black screen of its set-up to its result: it builds the stage and the hero, drives them and the
/// enemies on the fixed step, keeps the wave clock, and closes the session on the backend. A retry reloads the scene,
/// so a controller never sees a second battle.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "backend/records/RecordPtr.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

class GameScreenViewModel;
class ManualAimController;
class MapControl;
struct BaseResponse;
struct BattleEndData;
struct BattleEndSessionRequest;

namespace Engine {
struct ActionEvent;
class InputActions;
}  // namespace Engine

namespace Orbisvale {

namespace Control {
class CameraControl;
class GameModeController;
}  // namespace Control
namespace Data {
class ConfigManager;
class GameDataService;
}  // namespace Data
namespace Data::CMS {
class WaveModel;
}
class EnemiesController;
class ObjectPoolerService;
class PlayerControl;

inline constexpr const char* kBattleScene = "GameScene";

class BattleController : public Engine::Component {
public:
    static void Describe(Engine::Fields<BattleController>& fields);

    /// False outside a battle.
    static Engine::Ref<BattleController> Instance();

    // What the battle is made of. The hero, the stage, the pools, the mode and the view model arrive during the set-up.

    const Engine::Ref<PlayerControl>& playerControl() const { return playerController; }
    const Engine::Ref<Orbisvale::EnemiesController>& EnemiesController() const { return enemiesController; }
    const Engine::Ref<Engine::InputActions>& Input() const { return input; }
    const Engine::Ref<Control::CameraControl>& CameraControl() const { return cameraControl; }
    const Engine::Ref<::MapControl>& MapControl() const { return mapControl; }
    const Engine::Ref<ObjectPoolerService>& ObjectPool() const { return objectPool; }
    const std::shared_ptr<Control::GameModeController>& GameModeController() const { return gameModeController; }
    const std::shared_ptr<GameScreenViewModel>& GameViewModel() const { return gameViewModel; }
    static Data::ConfigManager& ConfigManager();
    static Data::GameDataService& GameData();

    // How it stands

    /// Whether the set-up has finished.
    bool HasInitialize() const { return hasInitialize; }
    /// Waves loaded so far.
    int WaveCount() const { return waveCount; }
    /// Battle seconds, each of which is 51 fixed steps.
    float TotalPlayTime() const { return fTotalPlayTime; }
    int KillCount() const;
    /// What the hit points and the power of an enemy that spawns now are multiplied by.
    float EnemyWaveScaler() const;
    bool IsFightingMapBoss() const { return isFightingMapBoss; }
    /// "win", "lose", "quit" or "ended_elsewhere", once that has been reported; else empty.
    const std::string& Result() const { return trackedResult; }
    static bool IsCursorOverUI();

    /// Ended, or ending: the fixed step stands still.
    bool IsGameOver = false;
    /// The stage's wave that was loaded last, from 1.
    int WaveIndex = 1;
    /// How many more of each item may drop, by item id.
    Engine::OrderedMap<std::string, int> RewardLimit;
    /// The extra chance that drops have gathered by failing.
    Engine::OrderedMap<std::string, float> RewardBonusDropRate;

    // Pools. An object goes back by deactivating itself.

    /// Gives a template a pool of its own, which is named by the template's instance id.
    void AddToPoolIfNeeded(const Engine::Ref<Engine::Node>& templateNode);

    /// `T` is a component, or `Engine::Node` for the object itself. Done at once when one is free, and else on the next
    /// frame. False for an unknown pool, and when the battle has gone by then.
    template <class T>
    Engine::Task<Engine::Ref<T>> GetObjectFromPool(std::string_view poolName, Engine::Vector3 position,
                                                   std::optional<Engine::Quaternion> rotation = std::nullopt,
                                                   Engine::Ref<Engine::Node> parentTransform = nullptr) {
        return PartOf<T>(SpawnFromPool(poolName, position, rotation, std::move(parentTransform)));
    }

    /// From the pool that `AddToPoolIfNeeded` made.
    template <class T>
    Engine::Task<Engine::Ref<T>> GetObjectFromPool(const Engine::Ref<Engine::Node>& templateNode,
                                                   Engine::Vector3 position,
                                                   std::optional<Engine::Quaternion> rotation = std::nullopt,
                                                   Engine::Ref<Engine::Node> parentTransform = nullptr) {
        return GetObjectFromPool<T>(PoolNameOf(templateNode), position, rotation, std::move(parentTransform));
    }

    /// Makes an empty pool of the template at `address`, unless the name is taken. False when the template does not
    /// load, which is logged once, and when the battle has gone meanwhile.
    Engine::Task<bool> LoadPoolIfNeeded(std::string poolName, std::string address);

    // Pause and input

    /// Does nothing during the set-up, for a dead hero and after the end. `updateUINeeded` opens the pause popup.
    void PauseGame(bool updateUINeeded);
    void UnpauseGame(bool updateUINeeded);
    void SwitchInputScheme_Player();
    void SwitchInputScheme_UI();
    void OnPauseGame(const Engine::ActionEvent& action);
    void RefreshMoveInputAfterCheatMenu();

    // The map boss

    void OnPlayerEnterBossArena(Engine::Ref<Engine::Node> bossSpawnTransform);
    /// Back to the waves.
    void OnMapBossKilled();

    // The end. Whichever of the first three comes first ends the battle; after that they do nothing.

    void BattleOver(std::string result) { OnGameOver(std::move(result)).Forget(); }
    /// "win" or "lose" at the time limit, or "defeated".
    Engine::Task<> OnGameOver(std::string result);
    /// Quitting, which forfeits the kills and the Core.
    Engine::Task<> TerminateBattle();
    /// Opens a new session on the same stage, and reloads the scene.
    Engine::Task<> Restart();
    /// Leaves for the home screen, with time running.
    static void ReturnHome();
    /// Whether the backend refused because it had closed the session already.
    static bool IsBattleEndedElsewhere(const BaseResponse* error);

    // Debugging

    void Cheat_NextWave();
    void Cheat_ToggleDebugText();
    void DebugSetTotalPlayTime(int seconds) { fTotalPlayTime = static_cast<float>(seconds); }
    bool IsShowingDebugText() const { return bIsShowingDebugText; }

    /// While set, the hero is not steered.
    bool IsInCheatingMenu = false;
    bool IsShowingDebugButton = false;

    void OnCreated() override;
    void OnFixedUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroyed() override;

private:
    struct EndReply;

    template <class T>
    static Engine::Task<Engine::Ref<T>> PartOf(Engine::Task<Engine::Ref<Engine::Node>> spawning) {
        const Engine::Ref<Engine::Node> node = co_await spawning;
        if constexpr (std::is_same_v<T, Engine::Node>) {
            co_return node;
        } else {
            co_return node ? node->template GetComponent<T>() : nullptr;
        }
    }

    void OnEnemyDeathHandler(const std::string& enemyID);
    void OnSpawnCycleComplete_Handler();

    // BattleControllerPools.cpp
    static std::string PoolNameOf(const Engine::Ref<Engine::Node>& templateNode);
    Engine::Task<Engine::Ref<Engine::Node>> SpawnFromPool(std::string_view poolName, Engine::Vector3 position,
                                                          std::optional<Engine::Quaternion> rotation,
                                                          Engine::Ref<Engine::Node> parent);

    // BattleControllerSetup.cpp
    Engine::Task<> InitializeAsync();
    Engine::Task<> Owned(Engine::Task<> step);
    Engine::Task<> BuildBattle();
    Engine::Task<> LoadContent();
    Engine::Task<> PlaceStageAndHero();
    Engine::Task<> ShowHudAndArmHero();
    void AttachCamera();
    void LoadWaves();
    Engine::Task<> AddPickupPool(std::string itemID, int startingCount);

    // BattleControllerStep.cpp
    void StepCharacters();
    void RunBattleSecond();
    void CountTime();
    void UpdateTimerUI();
    void RefreshBattleMarker();
    void UpdateNearestEnemyToPlayer();
    bool IsNextWaveDue() const;
    void LoadNextWave();
    void OnLoadWaveHandler(const Data::CMS::WaveModel& wave);
    Engine::Task<> FightMapBoss(Engine::Ref<Engine::Node> bossSpawnTransform);
    static void PlayStageMusic();

    // BattleControllerInput.cpp
    void BindInput();
    void OnMove(const Engine::ActionEvent& action);
    void OnAttack(const Engine::ActionEvent& action);
    void ActivateWeaponSkill(const Engine::ActionEvent& action);
    void ActivateFirstSkillSlot(const Engine::ActionEvent& /*action*/) { ActivateSkillSlot(0); }
    void ActivateSecondSkillSlot(const Engine::ActionEvent& /*action*/) { ActivateSkillSlot(1); }
    void ActivateUtility(const Engine::ActionEvent& /*action*/) { ActivateSkillSlot(2); }
    void ActivateSkillSlot(int index);

    // BattleControllerEnd.cpp
    void StopFighting(bool won);
    BattleEndSessionRequest EndRequest(float playTime) const;
    static Engine::Task<EndReply> CloseSession(BattleEndSessionRequest request);
    /// `onFailureClosed` runs when the player closes the dialog of a failure.
    static Engine::Task<EndReply> SendEnd(std::string sessionId, std::string body, void (*onFailureClosed)());
    static void ResendAfterDialog();
    Engine::Task<> ResendEnd();
    Engine::Task<> ShowResult(RecordPtr<BattleEndData> closed, int kills, int seconds);
    void TrackBattleEnd(std::string_view result, float playTime);
    static void ShowBattleEndedElsewhere();
    Engine::Task<> CheckSessionStillOpenAsync();

    Engine::Ref<ManualAimController> manualAimController;
    Engine::Ref<Orbisvale::EnemiesController> enemiesController;
    Engine::Ref<Engine::InputActions> input;
    Engine::Ref<Control::CameraControl> cameraControl;

    Engine::Ref<PlayerControl> playerController;
    Engine::Ref<::MapControl> mapControl;
    Engine::Ref<ObjectPoolerService> objectPool;
    /// Pools whose template is on its way, and those whose template did not load and will not be asked for again.
    std::set<std::string, std::less<>> loadingPools;
    std::set<std::string, std::less<>> unloadablePools;
    std::shared_ptr<Control::GameModeController> gameModeController;
    std::shared_ptr<GameScreenViewModel> gameViewModel;

    int waveCount = 1;
    float fTotalPlayTime = 0;
    /// Battle seconds until the next wave is forced, and until it may come early.
    float waveTimer = 30;
    float waveHalfTimer = 15;
    float enemyPercentToNextWave = 0;
    /// The wave's own enemies, and those that were alive when it was loaded.
    float totalEnemyInWave = 0;
    float timer1Sec = 0;
    float timer02Sec = 0;

    bool hasInitialize = false;
    bool isFightingMapBoss = false;
    bool bIsShowingDebugText = false;
    bool checkingSession = false;
    bool battleEndTracked = false;
    std::string trackedResult;
};

}  // namespace Orbisvale
