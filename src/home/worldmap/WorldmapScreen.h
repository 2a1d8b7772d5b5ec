/// Choosing a stage and a mode, looking at the stage's leaderboard, and deploying into the battle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/records/RecordPtr.h"
#include "engine/tasks/Cancellation.h"
#include "framework/ui/NavigationPace.h"
#include "framework/ui/UIScreenBase.h"

class MapDetailUI;
class MapLeaderboardUI;
class WorldmapItemUI;
struct LeaderboardData;
struct MapItem;
struct MapProgressData;
namespace Engine {
class InputActions;
class Toggle;
struct ActionEvent;
}  // namespace Engine
namespace Tovrin {
class UIButtonBase;
}

class WorldmapScreen : public UIScreenBase {
public:
    /// The preference that remembers the stage last deployed to.
    static constexpr std::string_view SELECTED_MAP_INDEX_KEY = "SELECTED_MAP_INDEX_KEY";

    static void Describe(Engine::Fields<WorldmapScreen>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    /// Fetches the stages and the progress first; without them the player stays at home.
    Engine::Task<> Show() override;
    void Hide() override;

protected:
    void OnScreenDestroyed() override;

private:
    Engine::Task<bool> LoadStages();
    Engine::Task<> ReturnHomeUnseen();
    int FirstSelection() const;
    Engine::Ref<Tovrin::UIButtonBase> ShownDeployButton() const;
    void OnButtonBackClicked();
    void StopListening();

    // Selection and mode.
    void OnClickMapButton(const RecordPtr<MapItem>& item, const Engine::Ref<WorldmapItemUI>& itemUI);
    void OnNavigate(const Engine::ActionEvent& context);
    void SelectMapByGamepad();
    void LoadMapDetailAsync();
    void OnToggleGameMode(bool isEndless);
    void SetGameMode(bool isEndless);
    void ShowGameMode(bool isEndless);
    static std::string EndlessModeKey(int mapId);

    // WorldmapScreenLeaderboard.cpp
    Engine::Task<> OnLeaderboardButtonClicked();
    void OnButtonCloseLeaderboardClicked() { ShowLeaderboardPanel(false); }
    void OnDismissButtonClicked();
    void ShowLeaderboardPanel(bool shown);
    Engine::Task<> FetchRankInBackground(int mapId, Engine::CancellationToken token);
    Engine::Task<bool> LoadLeaderboardAsync(int mapId, Engine::CancellationToken token);
    void CancelLeaderboardRequest() { leaderboardCts.Cancel(); }

    // WorldmapScreenDeploy.cpp
    Engine::Task<> OnClickDeployButton();
    Engine::Task<bool> OpenBattleSession();
    Engine::Task<bool> LoadGameScene();
    static Engine::Task<bool> LoadRoster();

    Engine::Ref<Tovrin::UIButtonBase> backButton;
    Engine::Ref<Tovrin::UIButtonBase> leaderboardButton;
    Engine::Ref<Tovrin::UIButtonBase> leaderboardCloseButton;
    Engine::Ref<Tovrin::UIButtonBase> dismissButton;
    /// In the stages' order.
    std::vector<Engine::Ref<WorldmapItemUI>> worldmapItems;
    Engine::Ref<MapDetailUI> mapDetailUI;
    Engine::Ref<Tovrin::UIButtonBase> deployButton;
    Engine::Ref<Tovrin::UIButtonBase> deployButtonEndless;
    Engine::Ref<Engine::Toggle> gameModeToggle;
    /// Shown on the toggle while the stage has not opened Endless.
    Engine::Ref<Engine::Node> endlessLock;
    Engine::Ref<Engine::Node> endlessOn;
    Engine::Ref<Engine::Node> endlessOff;
    Engine::Ref<MapLeaderboardUI> leaderboardUI;
    Engine::Ref<Engine::InputActions> playerInput;
    Engine::Ref<Engine::Node> fakeLoadingScreenTemplate;

    Engine::CancellationSource leaderboardCts;
    /// In real seconds.
    NavigationPace lastNavigate;
    RecordPtr<MapProgressData> mapProgress;
    RecordPtr<MapItem> currentMapItem;
    int currentMapIndex = 0;
    /// Where navigation stands. That may be a locked stage, which leaves the current one as it is.
    int selectedMapIndex = 0;
    /// Of the current stage; absent until it has come.
    RecordPtr<LeaderboardData> leaderboard;
    bool isDeploying = false;
};
