/*
 * Drives the debug popup through simulated taps and typing, and checks what its controls do to the
 * live battle. Open pauses the battle and shows the popup; Enter and Apply then fill its rows.
 * Controls that leave the popup open can share one Open, while Cheat opens it afresh for each
 * button that should close it and set the battle running again.
 */
#include "battle/screens/DebugPopup.h"

#include "ScreenTest.h"
#include "battle/mode/CameraControl.h"
#include "content/session/GameDataService.h"
#include "engine/ui/TextField.h"
#include "framework/services/GamePrefs.h"
#include "framework/ui/UIService.h"

using namespace Engine;
using namespace Orbisvale;
using namespace testing;

namespace {

class Debug : public ScreenTest {
protected:
    void Open() {
        Battle().IsInCheatingMenu = true;
        Battle().PauseGame(false);
        // Only the creation is awaited; Show runs on by itself while the test uses the controls.
        game.Await(UIService::CreatePopup<DebugPopup>())->Show().Forget();
    }

    static TextField& Field(const std::string& row) {
        return *UIDriver::Find(row + "/Input")->GetComponent<TextField>();
    }

    void Enter(const std::string& row, std::string text) {
        // Emptied first, so that text from an earlier round is not joined to what is typed.
        Field(row).SetText({});
        ui.Tap(row + "/Input");
        ui.Type(std::move(text));
        ui.Key(EKey::Enter);
    }

    void Apply(const std::string& row, std::string text) {
        Enter(row, std::move(text));
        ui.Tap(row + "/Apply");
    }

    void Cheat(const char* button) {
        Open();
        ui.Tap(button);
        EXPECT_FALSE(UIDriver::Find("DebugPopup")) << button;
        EXPECT_TRUE(IsRunning()) << button;
    }
};

TEST_F(Debug, FieldsTakeNumbersAndIgnoreTheRest) {
    Open();
    EXPECT_THAT(Field("FlyTo").GetText(), EndsWith(" s"));
    // The valid round comes first and both rounds expect the same values, so the second proves
    // that "many", "far", "late" and a speed of -1 leave 7, -2.5, 120 and 0 as they were.
    for (const bool isNumber : {true, false}) {
        Enter("MaxEnemies", isNumber ? "7" : "many");
        Enter("CameraDistance", isNumber ? "-2.5" : "far");
        Apply("BattleTime", isNumber ? "120" : "late");
        Enter("GameSpeed", isNumber ? "0" : "-1");
        EXPECT_EQ(BattleHarness::Enemies().maxEnemySpawned, 7);
        EXPECT_EQ(Battle().CameraControl()->CameraDistance(), -2.5f);
        EXPECT_EQ(Battle().TotalPlayTime(), 120);
        EXPECT_EQ(BattleController::GameData().CurrentGameSpeed(), 0);
    }

    // A leading space spoils the ID: the text stays in the field. The exact ID is accepted, which
    // empties the field.
    Apply("AddSkill", " " + Row("CBT-02")->ID());
    EXPECT_EQ(Field("AddSkill").GetText(), " " + Row("CBT-02")->ID());
    Apply("AddSkill", Row("CBT-02")->ID());
    game.Frames(3);
    EXPECT_EQ(CodeInSlot(4), "CBT-02");
    EXPECT_EQ(Field("AddSkill").GetText(), "");
}

TEST_F(Debug, SomeCheatsLeaveItOpen) {
    Hurt(100);
    GamePrefs::SetString("Probe", "kept");
    Open();
    for (const char* control : {"FullHeal", "Invincible", "SkillRange", "ClearPrefs"}) ui.Tap(control);
    EXPECT_EQ(Hero().HP(), Hero().MaxHP());
    EXPECT_FALSE(Hero().canBeDamaged);
    EXPECT_TRUE(BattleController::GameData().IsShowingWeaponSkillRange);
    EXPECT_EQ(GamePrefs::GetString("Probe"), "");

    // These handles turn false once their object is destroyed, which is how the test sees that the
    // screen, and later the controller, was replaced.
    const auto oldScreen = UIDriver::Find("GameScreen");
    ui.Tap("MainScreen");
    game.Advance(1.1f);
    EXPECT_FALSE(oldScreen);
    EXPECT_THAT(TextsOf("Timer"), ElementsAre("04:59")) << "the new screen is alive";
    EXPECT_TRUE(UIDriver::Find("Ultimate"));

    const auto first = BattleController::Instance();
    ui.Tap("Restart");
    EXPECT_TRUE(game.RunUntil([&] { return !first; }));
}

TEST_F(Debug, OthersCloseItAndGiveControlBack) {
    Open();
    // The key goes down while the popup is open and stays down, so the hero must start moving when
    // it closes, without a new press.
    ui.Send(KeyInput{.key = EKey::D});
    EXPECT_EQ(Hero().MoveDirection(), kZero);
    Apply("SpawnID", BattleHarness::EnemyID("E01"));
    EXPECT_EQ(Hero().MoveDirection(), kRight);
    EXPECT_TRUE(Battle().IsShowingDebugButton);
    ui.Send(KeyInput{.key = EKey::D, .down = false});
    // The spawn takes some frames, and the kill count of 1 below depends on this one enemy being
    // there.
    ASSERT_TRUE(game.RunUntil([] { return BattleHarness::Enemies().CurrentEnemiesCount() == 1; }));

    Cheat("KillAll");
    EXPECT_EQ(Battle().KillCount(), 1);
    // Uses the first talent, so that ResetSkills has a cooldown to clear.
    ui.Key(EKey::Q);
    game.Advance(2);
    Cheat("ResetSkills");
    EXPECT_TRUE(Hero().TalentSkillSlots()[0].skill->CanApplySkill());
    Cheat("DebugText");
    EXPECT_TRUE(Battle().IsShowingDebugText());
    Cheat("NextWave");
    EXPECT_EQ(Battle().WaveCount(), 2);
    Cheat("Cheats/Quit");
    EXPECT_FALSE(Battle().IsShowingDebugButton);
    Cheat("LevelUp");
    ui.Wait("LV: 2");
}

}  // namespace
