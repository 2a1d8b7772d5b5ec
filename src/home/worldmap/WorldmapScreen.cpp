/*
 * Runs the stage selection: it loads the stages into the markers, keeps one of them current and
 * refreshes the details, mode and rank around it. Clicks, arrow keys and the first selection meet
 * in OnClickMapButton, which sets the current stage and calls LoadMapDetailAsync. Each selection
 * cancels the leaderboard request before it, so a late reply cannot land on another stage.
 * LoadStages has to succeed first, because the selection code reads mapProgress without checking
 * it. The mode is kept in GameData for the deploy and per stage in GamePrefs.
 */
#include "home/worldmap/WorldmapScreen.h"

#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "framework/audio/BGMService.h"
#include "framework/audio/VoiceService.h"
#include "framework/services/GamePrefs.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/HomeScreen.h"
#include "home/HomeServices.h"
#include "home/worldmap/MapDetailUI.h"
#include "home/worldmap/MapLeaderboardUI.h"
#include "home/worldmap/WorldmapItemUI.h"

ENGINE_COMPONENT(WorldmapScreen);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;
using Orbisvale::EBGM;
using Orbisvale::EGameMode;

namespace {

constexpr const char* kNavigateAction = "Navigate";

}  // namespace

void WorldmapScreen::Describe(Fields<WorldmapScreen>& fields) {
    fields.Add("backButton", &WorldmapScreen::backButton)
        .Add("leaderboardButton", &WorldmapScreen::leaderboardButton)
        .Add("leaderboardCloseButton", &WorldmapScreen::leaderboardCloseButton)
        .Add("dismissButton", &WorldmapScreen::dismissButton)
        .Add("worldmapItems", &WorldmapScreen::worldmapItems)
        .Add("mapDetailUI", &WorldmapScreen::mapDetailUI)
        .Add("deployButton", &WorldmapScreen::deployButton)
        .Add("deployButtonEndless", &WorldmapScreen::deployButtonEndless)
        .Add("gameModeToggle", &WorldmapScreen::gameModeToggle)
        .Add("endlessLock", &WorldmapScreen::endlessLock)
        .Add("endlessOn", &WorldmapScreen::endlessOn)
        .Add("endlessOff", &WorldmapScreen::endlessOff)
        .Add("leaderboardUI", &WorldmapScreen::leaderboardUI)
        .Add("playerInput", &WorldmapScreen::playerInput)
        .Add("fakeLoadingScreenTemplate", &WorldmapScreen::fakeLoadingScreenTemplate);
}

Task<> WorldmapScreen::Initialize(std::shared_ptr<IViewModelBase> vm) {
    using Sound = Orbisvale::EButtonSoundType;
    backButton->Bind(this, &WorldmapScreen::OnButtonBackClicked, Sound::Negative);
    deployButton->Bind(this, &WorldmapScreen::OnClickDeployButton, Sound::Positive);
    deployButtonEndless->Bind(this, &WorldmapScreen::OnClickDeployButton, Sound::Positive);
    leaderboardButton->Bind(this, &WorldmapScreen::OnLeaderboardButtonClicked);
    leaderboardCloseButton->Bind(this, &WorldmapScreen::OnButtonCloseLeaderboardClicked, Sound::Negative);
    dismissButton->Bind(this, &WorldmapScreen::OnDismissButtonClicked, Sound::Negative);

    // Clearing first keeps a repeated Initialize from adding the handler twice.
    gameModeToggle->changed.Clear();
    // Only the look is reset here; the mode in GameData is set once a stage is selected.
    ShowGameMode(/*isEndless=*/false);
    gameModeToggle->changed.Add(this, &WorldmapScreen::OnToggleGameMode);
    return UIScreenBase::Initialize(std::move(vm));
}

Task<> WorldmapScreen::Show() {
    Loading::Hold overlay;
    // On failure nothing below may run, since the selection needs the markers and the progress
    // that LoadStages checks.
    if (!co_await LoadStages()) co_return co_await ReturnHomeUnseen();
    co_await UIScreenBase::Show();
    overlay.Release();

    BGMService::PlayTrack(EBGM::bgm_PlayMode).Forget();
    ServiceLocator::GetPlainService<VoiceService>().PlayNarratorVoice();
    playerInput->Find(kNavigateAction)->performed.Add(this, &WorldmapScreen::OnNavigate);

    // Called directly and not through the marker, so a stage is selected even if all are locked.
    // It has to follow the base Show, because OnClickMapButton ignores markers that are not active
    // in the scene.
    const Ref<WorldmapItemUI> first = worldmapItems[FirstSelection()];
    OnClickMapButton(first->Stage(), first);
    // This screen has the arrows, so it places the focus itself: keys and pad start where they deploy.
    if (Shared<UISystem>().IsFocusRingShown()) ShownDeployButton()->Select();
}

Ref<UIButtonBase> WorldmapScreen::ShownDeployButton() const {
    // ShowGameMode keeps exactly one of the two buttons switched on, so the other is the answer
    // when this one is off.
    return deployButton->GetNode()->IsActiveInScene() ? deployButton : deployButtonEndless;
}

Task<bool> WorldmapScreen::LoadStages() {
    try {
        co_await Config().LoadMapAndProgressDataAsync();
    } catch (const JsonError& error) {
        Log::Error("The stages could not be read: {}", error.what());
        co_return false;
    }
    const auto stages = Config().MapDatas()->Datas();
    mapProgress = Config().MapUnlockedDatas()->MapProgressData();
    // FirstSelection relies on this check: without a filled marker its clamp would get an upper
    // bound of -1.
    if (stages.empty() || worldmapItems.empty() || !mapProgress) co_return false;

    const auto onClick = std::bind_front(&WorldmapScreen::OnClickMapButton, this);
    for (std::size_t index = 0; index < worldmapItems.size(); ++index) {
        // With five markers and three stages, the last two get null and show question marks.
        // Stages beyond the last marker are not shown.
        const RecordPtr<MapItem> stage = index < stages.size() ? stages[index]->MapData() : nullptr;
        // A stage counts as unlocked when the progress has an entry for its id.
        co_await worldmapItems[index]->Initialize(stage, onClick, stage && mapProgress->GetProgressByMapId(stage->id));
    }
    co_return true;
}

// A screen that hides during its own `Show` leaves the one before it in place, and that is usually the home screen.
Task<> WorldmapScreen::ReturnHomeUnseen() {
    // The screen may have been torn down during the fetch, and then there is nothing left to hide.
    if (GetNode()->IsDestroyRequested()) co_return;
    Hide();
    const auto current = (co_await UIService::Get())->ScreenManager->GetCurrentScreen();
    if (!current.As<Orbisvale::UI::Screen::HomeScreen>()) co_await UIService::ShowHomeScreen();
}

/// The stage last deployed to, or else the furthest reached; when that is locked or gone, an unlocked one.
int WorldmapScreen::FirstSelection() const {
    // The default of -1 tells "nothing stored" apart from index 0, the first stage.
    const int stored = GamePrefs::GetInt(SELECTED_MAP_INDEX_KEY, -1);
    // Stages fill the markers from the front, so this count is also the limit for valid indices.
    const auto filled = std::ranges::count_if(worldmapItems, [](const auto& item) { return bool(item->Stage()); });
    const int count = static_cast<int>(filled);
    const int wanted = std::clamp(stored < 0 ? mapProgress->currentMapOrder : stored, 0, count - 1);
    for (int back = 0; back < count; ++back) {
        // Walks backwards and wraps round: with 5 stages and 1 wanted it tries 1, 0, 4, 3, 2.
        // Adding count keeps the left side of the modulo from going negative.
        const int index = (wanted - back + count) % count;
        if (worldmapItems[index]->HasUnlocked()) return index;
    }
    return wanted;
}

void WorldmapScreen::OnButtonBackClicked() {
    CancelLeaderboardRequest();
    UIService::ShowHomeScreen().Forget();
    BGMService::PlayTrack(EBGM::bgm_Home).Forget();
    ServiceLocator::GetPlainService<VoiceService>().Stop();
}

void WorldmapScreen::Hide() {
    StopListening();
    UIScreenBase::Hide();
}

void WorldmapScreen::OnScreenDestroyed() {
    StopListening();
    UIScreenBase::OnScreenDestroyed();
}

// Reached from both Hide and OnScreenDestroyed, so it has to bear running twice. A handler left
// behind would let the arrows go on changing the stage after the screen is hidden.
void WorldmapScreen::StopListening() {
    CancelLeaderboardRequest();
    if (playerInput) playerInput->Find(kNavigateAction)->performed.RemoveAll(this);
}

void WorldmapScreen::OnClickMapButton(const RecordPtr<MapItem>& item, const Ref<WorldmapItemUI>& itemUI) {
    if (!itemUI || !itemUI->GetNode()->IsActiveInScene()) return;
    // A board belongs to one stage, so it is dropped before LoadMapDetailAsync reads its rank.
    // Selecting the same stage again keeps it, and the known rank shows at once.
    if (item != currentMapItem) {
        leaderboard = nullptr;
        leaderboardUI->Clear();
    }

    for (const auto& widget : worldmapItems) widget->SetSelected(widget == itemUI);
    currentMapItem = item;
    // Expects itemUI to be one of worldmapItems; for any other marker the index would be one past
    // the end.
    currentMapIndex = static_cast<int>(std::ranges::find(worldmapItems, itemUI) - worldmapItems.begin());
    // Arrow navigation goes on from the marker just clicked.
    selectedMapIndex = currentMapIndex;
    LoadMapDetailAsync();
}

void WorldmapScreen::OnNavigate(const ActionEvent& context) {
    // The stage must not change during a deploy, which reads currentMapItem again after its waits.
    if (isDeploying || !lastNavigate.TryStep(context)) return;
    // Up and down are the interface's: they reach the mode choice, the leaderboard and the buttons.
    if (context.value.x == 0) return Shared<UISystem>().MoveFocus(context.value);

    const int count = static_cast<int>(worldmapItems.size());
    // Adding count - 1 is one step back without a negative value: with 6 markers, left from 0
    // gives 5.
    selectedMapIndex = (selectedMapIndex + (context.value.x > 0 ? 1 : count - 1)) % count;
    SelectMapByGamepad();
    // The ring shows where the next press deploys into the stage just chosen.
    ShownDeployButton()->Select();
    Shared<UISystem>().KeepFocusShown();
}

void WorldmapScreen::SelectMapByGamepad() {
    // A locked marker ignores this, but selectedMapIndex has already moved, so the next press
    // steps on past it.
    worldmapItems[selectedMapIndex]->OnClickMapItem();
}

void WorldmapScreen::LoadMapDetailAsync() {
    // Must come before the fetch at the end, or it would cancel the new request and not the
    // previous one.
    CancelLeaderboardRequest();
    const int mapId = currentMapItem->id;
    const auto progress = mapProgress->GetProgressByMapId(mapId);
    const RecordPtr<MapProgressDetail> detail = progress ? progress->progress : nullptr;
    ShowLeaderboardPanel(false);
    // Rank 0 means none is known yet; FetchRankInBackground updates it when the board arrives.
    mapDetailUI->Initialize(currentMapItem, detail, leaderboard ? leaderboard->currentRank : 0);

    // Once it is unlocked, endless is the default.
    const bool hasEndless = detail && detail->unlockEndlessMode;
    // An unlocked stage with no stored choice opens in Endless, a stored 0 gives Mission, and a
    // locked stage gives Mission whatever is stored. SetGameMode is used so that merely selecting
    // a stage writes no preference.
    SetGameMode(hasEndless && GamePrefs::GetInt(EndlessModeKey(mapId), 1) == 1);
    gameModeToggle->SetInteractable(hasEndless);
    endlessLock->SetActive(!hasEndless);

    FetchRankInBackground(mapId, leaderboardCts.Token()).Forget();
}

void WorldmapScreen::OnToggleGameMode(bool isEndless) {
    SetGameMode(isEndless);
    // The choice is stored per stage, so without a current stage there is no key to store it
    // under.
    if (currentMapItem) GamePrefs::SetInt(EndlessModeKey(currentMapItem->id), isEndless ? 1 : 0);
}

void WorldmapScreen::SetGameMode(bool isEndless) {
    GameData().SelectedGameMode = isEndless ? EGameMode::Endless : EGameMode::Mission;
    ShowGameMode(isEndless);
}

void WorldmapScreen::ShowGameMode(bool isEndless) {
    // A notifying setter would call OnToggleGameMode and store a choice the player never made.
    gameModeToggle->SetOnWithoutNotify(isEndless);
    endlessOn->SetActive(isEndless);
    endlessOff->SetActive(!isEndless);
    deployButtonEndless->GetNode()->SetActive(isEndless);
    deployButton->GetNode()->SetActive(!isEndless);
}

// Stage 3 gives "ENDLESS_MODE_3". The deploy writes the same key, and changing the format would
// lose the choices already stored.
std::string WorldmapScreen::EndlessModeKey(int mapId) {
    return fmt::format("ENDLESS_MODE_{}", mapId);
}
