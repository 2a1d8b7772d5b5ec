/*
 * Checks the pause popup and the result dialog, mostly by keys and gamepad buttons: what they
 * show, where the focus rests, and that a press does not act on something the player has not yet
 * seen. Timing matters: Step waits before its key so that the selection can move again, while
 * ui.Key presses at once. Handles to the BattleController turn false when it is destroyed, which
 * tells a battle that was left or restarted from one that still stands.
 */
#include "ScreenTest.h"
#include "battle/screens/BattleResultDialog.h"
#include "battle/screens/PausePopup.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Scenes.h"

using namespace Engine;
using namespace Orbisvale;
using namespace testing;

namespace {

class Pause : public ScreenTest {
protected:
    void Open() {
        ui.Key(EKey::Escape);
        ui.Wait("Paused");
        game.Advance(0.1f);
    }

    // The focus marker is a child of the control that has the focus, so its parent's name tells
    // which one that is. A marker must exist when this is called.
    static std::string Focused() { return UIDriver::Find("Focus")->Parent()->name; }
    // Counts inactive popups too, so one that is merely hidden does not pass as closed.
    static std::size_t PopupCount() { return Scenes::FindAll<PausePopup>(ESearch::IncludeInactive).size(); }
};

TEST_F(Pause, ShowsTheHeroAndStartsOnTheWeaponWithoutSkills) {
    // Gives strength a bonus, so the popup must show the total followed by the added part, while
    // movement speed shows +0.00.
    Hero().UpgradePlayerStat(ECharacterStats::Str);
    BattleController::GameData().SelectedMapName = "Somewhere";
    ui.Tap("Pause");
    ui.Wait("Paused");

    const auto& hero = *Hero().HeroData();
    EXPECT_THAT(
        TextsOf("PausePopup"),
        IsSupersetOf<std::string>(
            {"Somewhere", hero.Name(), fmt::format("{} (+{})", hero.Str() + hero.Str_Add(), hero.Str_Add()),
             fmt::format("{:.2f} (+0.00)", hero.MovementSpeed()), fmt::format("{:.2f}%", hero.CriticalRate() * 100)}));
    EXPECT_EQ(Focused(), "WeaponButton");
    EXPECT_THAT(TextsOf("About"), ElementsAre("Daybreak", Not(IsEmpty())));

    ui.Tap("Resume");
    EXPECT_TRUE(IsRunning());
}

TEST_F(Pause, KeysSkipEmptySlotsAndRestOnButtons) {
    Give(4, "CBT-02");
    // Slot 5 stays empty between the two, which gives the walk a gap to jump.
    Give(6, "CBT-03");
    Open();
    EXPECT_EQ(Focused(), "Slot4");
    EXPECT_THAT(TextsOf("About"), ElementsAre("Firebolt", Row("CBT-02")->Description()));

    // Each pair is a key and where the focus must be after it. Right goes from Slot4 past the
    // empty slot to Slot6, then on to the buttons. Left on the weapon, Up on Quit and Right on
    // Resume stay put, so the focus does not wrap round.
    const std::pair<EKey, const char*> walk[] = {
        {EKey::Left, "WeaponButton"}, {EKey::Left, "WeaponButton"}, {EKey::Right, "Slot4"},
        {EKey::Right, "Slot6"},       {EKey::Right, "Quit"},        {EKey::Up, "Quit"},
        {EKey::Right, "Settings"},    {EKey::Right, "Resume"},      {EKey::Right, "Resume"}};
    for (const auto& [key, reached] : walk) {
        Step(key);
        EXPECT_EQ(Focused(), reached);
    }
    EXPECT_THAT(TextsOf("About"), IsEmpty());
    // The walk passed over Quit, and focus alone must not press it.
    EXPECT_FALSE(Battle().IsGameOver);

    ui.Key(EKey::Enter);
    EXPECT_TRUE(IsRunning());
}

TEST_F(Pause, ThereIsNeverASecondPopupNorOneOverARunningBattle) {
    // All three before the template has loaded.
    Battle().PauseGame(true);
    Battle().PauseGame(true);
    Battle().UnpauseGame(true);
    // Long enough for the template to load; a popup that ignored the unpausing would turn up now.
    game.Advance(0.2f);
    EXPECT_EQ(PopupCount(), 0u);
    EXPECT_TRUE(IsRunning());

    for (const EKey closer : {EKey::Escape, EKey::PadStart, EKey::PadEast}) {
        Open();
        // Asks for a second popup while the first is open; the count must stay at 1.
        Battle().PauseGame(true);
        game.Frames(3);
        EXPECT_EQ(PopupCount(), 1u);
        ui.Key(closer);
        EXPECT_EQ(PopupCount(), 0u);
        EXPECT_TRUE(IsRunning());
    }
}

TEST_F(Pause, WhatLiesOnTopTakesTheKeysAndClosesFirst) {
    for (const EKey closer : {EKey::Escape, EKey::PadStart}) {
        Open();
        ui.Tap("Settings");
        ui.Wait("SettingsPopup");
        EXPECT_THAT(TextsOf("SettingsPopup"), Each(Not(ContainsRegex("Sign|Delete|Link"))));
        // Beneath the settings, these two would quit the battle.
        Step(EKey::Left);
        ui.Key(EKey::Enter);
        ui.Key(closer);
        EXPECT_FALSE(UIDriver::Find("SettingsPopup"));
        // The first press closes only the settings, so the battle is still paused. The same key
        // pressed again closes the pause popup and resumes.
        EXPECT_EQ(Time::Scale(), 0);
        ui.Key(closer);
        EXPECT_TRUE(IsRunning());
        EXPECT_FALSE(Battle().IsGameOver);
    }

    // The battle is running again at this point. Closing the tutorial must leave a pause popup
    // whose buttons can be used.
    ui.Tap("Help");
    ui.Wait("TutorialDialog");
    Step(EKey::Escape);
    EXPECT_FALSE(UIDriver::Find("TutorialDialog"));
    EXPECT_TRUE(UIDriver::CanTap("Resume"));
}

TEST_F(Pause, QuittingClosesAtOnceAndLeadsToAResultThatKeysCanLeave) {
    // Holds the server's answer back, which opens a gap between quitting and the result. In that
    // gap the popup must already be gone and time must run, with no result showing yet.
    game.DelayNextReply("PATCH", "", 1);
    Open();
    ui.Tap("Quit");
    EXPECT_EQ(PopupCount(), 0u);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(UIDriver::Find("BattleResultDialog"));

    ui.Wait("BATTLE OVER");
    const auto finished = BattleController::Instance();
    Step(EKey::PadLeft);
    ui.Key(EKey::PadSouth);
    ASSERT_TRUE(game.RunUntil([&] { return !finished; }));
    BattleHarness::WaitForBattle(game);
    EXPECT_TRUE(IsRunning());
}

class Result : public ScreenTest {
protected:
    /// In which keys and buttons choose nothing.
    static constexpr float kOpeningSeconds = 0.3f;
};

TEST_F(Result, BadgesARunThatMatchesTheRecordInBoth) {
    // The dialog is then filled again by hand through Setup, so these cases need no battles of
    // their own.
    Battle().BattleOver("win");
    const auto dialog = ui.Wait("BattleResultDialog")->GetComponent<UI::BattleResultDialog>();
    EXPECT_TRUE(UIDriver::Find("VICTORY"));

    const struct {
        int kills, seconds, bestKills, bestSeconds;
        // The badge needs both kills and time to reach the record. Equalling 5 kills and 60
        // seconds earns it; 9 kills in 59 seconds or 4 kills in 99 do not, and neither does a run
        // against an empty record. The losing cases after the winning one also show that the badge
        // goes away again.
        bool isBest;
    } cases[] = {{0, 10, 0, 0, false}, {5, 60, 5, 60, true}, {9, 59, 5, 60, false}, {4, 99, 5, 60, false}};
    for (const auto& run : cases) {
        dialog->Setup(run.kills, run.seconds, run.bestKills, run.bestSeconds, 0, false);
        EXPECT_EQ(UIDriver::Find("ThisRun/Heading/Best") != nullptr, run.isBest) << run.kills;
    }
    EXPECT_FALSE(UIDriver::Find("NewRealm"));

    // Here the record is better, so BEST moves to its column. 75 seconds read as 01:15, and 300 as
    // 05:00.
    dialog->Setup(1200, 75, 3400, 300, 1234567, true);
    EXPECT_THAT(TextsOf("ThisRun"), ElementsAre("This run", "01:15", "1,200"));
    EXPECT_THAT(TextsOf("Window/Record"), ElementsAre("Record", "BEST", "05:00", "3,400"));
    EXPECT_THAT(UIDriver::Texts(), IsSupersetOf({"x 1,234,567", "New realm unlocked"}));

    ui.Tap("Home");
    ui.Wait("HomeScreen");
}

// The player hammers the ultimate's button, or Enter, as the hero falls: the result shows before they know it.
TEST_F(Result, NoKeyOrButtonPressedAsItAppearsChooses) {
    for (const EKey key : {EKey::PadSouth, EKey::Enter}) {
        const auto battle = BattleController::Instance();
        // Only the press is sent, so the key is still held when the dialog appears; its release
        // follows below.
        ui.Send(KeyInput{key});
        Battle().BattleOver("lose");
        ui.Wait("BattleResultDialog");
        ui.Send(KeyInput{key, false});
        ui.Key(key);
        // The two waits of 0.1 add up to 0.2 seconds, so both full presses fall within the opening
        // 0.3.
        game.Advance(0.1f);
        ui.Key(key);
        game.Advance(0.1f);
        EXPECT_TRUE(battle) << EnumName(key) << " chose unseen";
        EXPECT_TRUE(UIDriver::Find("BattleResultDialog")) << EnumName(key);

        // Once it is open, the same press acts: here on Retry, which starts the battle again.
        game.Advance(kOpeningSeconds);
        ui.Key(EKey::Left);
        ui.Key(key);
        ASSERT_TRUE(game.RunUntil([&] { return !battle; })) << EnumName(key);
        // The second key needs a battle of its own to end.
        BattleHarness::WaitForBattle(game);
    }
}

// The same, when another device closed the session: its notice has one way out, which leaves the battle.
TEST_F(Result, NoKeyOrButtonPressedAsTheEndedElsewhereNoticeAppearsLeaves) {
    // With the session already closed on the server, reporting the win is refused and the notice
    // appears instead of the result.
    game.Backend().CloseBattles();
    const auto battle = BattleController::Instance();
    Battle().BattleOver("win");
    ui.Wait("Battle Ended");
    EXPECT_THAT(game.Errors(), AllOf(Not(IsEmpty()), Each(HasSubstr("INVALID_STATUS_TRANSITION"))));
    // The refusal was expected and has been checked; left in the log, it would fail TearDown.
    game.log.clear();
    for (const EKey key : {EKey::PadSouth, EKey::Enter, EKey::Escape, EKey::PadEast}) ui.Key(key);
    game.Advance(0.1f);
    EXPECT_TRUE(battle);
    EXPECT_TRUE(UIDriver::Find("Battle Ended"));

    // The battle still has the arrows and south: its notice closes.
    game.Advance(kOpeningSeconds);
    ui.Key(EKey::Escape);
    ui.Wait("HomeScreen");
}

TEST_F(Result, ImpatientKeysOpenOneSession) {
    Battle().BattleOver("win");
    ui.Wait("BattleResultDialog");
    const auto finished = BattleController::Instance();
    // Keeps the new session pending for half a second, so that many of the presses below land
    // while it is being opened.
    game.DelayNextReply("POST", "battles/sessions", 0.5f);
    Step(EKey::Left);
    // Presses until the old battle is gone. The limit of 200 keeps a restart that never comes from
    // looping forever.
    for (int press = 0; press < 200 && finished; ++press) ui.Key(EKey::Enter);
    BattleHarness::WaitForBattle(game);
    const auto opensSession = [](const auto& request) { return request.path.ends_with("battles/sessions"); };
    EXPECT_EQ(std::ranges::count_if(game.Backend().TakeRequests(), opensSession), 1);
}

}  // namespace
