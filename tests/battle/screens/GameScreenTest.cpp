/*
 * Checks the battle's HUD from the player's side: values pushed through the view model must reach
 * labels, sliders and images, and taps and drags must act on the hero's skills. BeginDrag leaves
 * the finger down on the field, because where and when it lifts decides whether the skill fires.
 * The desktop test builds its own harness to set the platform flag before entering the battle, and
 * the boss test needs an arena with a boss in it.
 */
#include "ScreenTest.h"
#include "battle/screens/GameScreenViewModel.h"
#include "battle/screens/NextWaveNotice.h"
#include "content/session/GameDataService.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIService.h"
#include "support/game/BossFight.h"

using namespace Engine;
using namespace Orbisvale;
using namespace testing;

namespace {

class Hud : public ScreenTest {
protected:
    static float Fill(std::string_view target) { return UIDriver::Find(target)->GetComponent<Image>()->FillAmount(); }
    static bool IsAiming() { return Battle().GameViewModel()->IsMobileAiming; }

    void Finger(EPointerPhase phase, Vector2 point) { ui.Send(PointerInput{phase, point, 0}); }
    void BeginDrag(std::string_view button) {
        Finger(EPointerPhase::Down, UIDriver::CenterOf(button));
        Finger(EPointerPhase::Move, kField);
    }

    // Lifting the finger here fires the skill, unlike lifting it on the cancel zone.
    static constexpr Vector2 kField{700, 400};
};

TEST_F(Hud, FollowsItsViewModel) {
    GameScreenViewModel& shown = *Battle().GameViewModel();
    shown.killCount = 12345;
    // Takes no argument, so the count has to be in the field before the call; the same goes for
    // the cores below.
    shown.UpdateKillCount();
    shown.playerLevel = 7;
    shown.UpdateXP(5, 0.25f);
    BattleController::GameData().ArtifactCore = 1200;
    shown.UpdateCoreCount();
    // Just over a second, enough for the timer to reach 04:59.
    game.Advance(1.1f);

    EXPECT_THAT(UIDriver::Texts(), IsSupersetOf({"12,345", "1,200", "Lv.7", "04:59"}));
    EXPECT_EQ(UIDriver::Find("Experience")->GetComponent<Slider>()->Value(), 0.25f);
    EXPECT_FALSE(UIDriver::Find("Debug"));
    EXPECT_FALSE(UIDriver::Find("BossBar"));

    // Read before the key goes down, since the knob must follow the keyboard as well as a finger.
    const Vector2 rest = UIDriver::CenterOf("Knob");
    ui.Send(KeyInput{.key = EKey::D});
    EXPECT_GT(UIDriver::CenterOf("Knob").x, rest.x + 20);
}

TEST_F(Hud, ButtonsUseSkillsAndCountTheirCooldowns) {
    EXPECT_FALSE(UIDriver::Find("Talent2")) << "a passive talent has no button";
    EXPECT_THAT(TextsOf("Talent2Icon"), Not(Contains("E")));

    const auto talent = Hero().TalentSkillSlots()[0].skill;
    ui.Tap("Talent1");
    EXPECT_TRUE(talent->IsApplying());
    // Stops on the first frame below 3.3 seconds: the label rounds that up to 4, and the fill is
    // 3.3 over the full cooldown. The tolerance further down covers the part of a frame by which
    // it overshoots.
    ASSERT_TRUE(game.RunUntil([&] { return !talent->IsApplying() && talent->GetCooldownRemainTime() < 3.3f; }));
    EXPECT_THAT(TextsOf("Talent1"), ElementsAre("4"));
    EXPECT_NEAR(Fill("Talent1/Face/Cooldown"), 3.3f / talent->FinalCooldown(), 0.01f);
    EXPECT_THAT(TextsOf("Talent1Icon"), IsSupersetOf({"4", "Q"}));

    game.Advance(3.4f);
    EXPECT_THAT(TextsOf("Talent1"), IsEmpty());
    EXPECT_EQ(Fill("Talent1/Face/Cooldown"), 0);

    ui.Tap("Ultimate");
    // One frame after the cast the cooldown has hardly begun, so the fill is still full and the
    // label shows the whole cooldown, rounded up.
    game.Frame();
    EXPECT_EQ(Fill("Ultimate/Face/Cooldown"), 1);
    EXPECT_THAT(TextsOf("Ultimate"), ElementsAre(fmt::format("{}", std::ceil(Hero().WeaponSkill()->FinalCooldown()))));
}

TEST_F(Hud, IconsShowTheLevelOrAStarAndFollowAReplacement) {
    // Level 5 shows a star in place of a number. The level 3 skill then goes into the same slot,
    // so the star has to make way for a "3".
    Give(4, "CBT-02", 5);
    EXPECT_TRUE(UIDriver::Find("Slot4/Skill/Badge/Star"));
    EXPECT_FALSE(UIDriver::Find("Slot5/Skill"));

    Give(4, "CBT-01", 3);
    game.Frames(3);
    EXPECT_FALSE(UIDriver::Find("Slot4/Skill/Badge/Star"));
    EXPECT_THAT(TextsOf("Slot4/Skill/Badge"), ElementsAre("3"));
}

TEST_F(Hud, ADragAimsAndFiresUnlessItEndsOnTheCancelZone) {
    const auto& ultimate = Hero().WeaponSkill();
    BeginDrag("Ultimate");
    EXPECT_TRUE(IsAiming());
    EXPECT_EQ(Battle().GameViewModel()->MobileAimingPoint, kField);
    EXPECT_LT(glm::distance(UIDriver::CenterOf("DraggingObj"), kField), 1);
    // The cancelled drag comes first because it leaves the skill ready for the second one, which
    // fires and starts the cooldown.
    Finger(EPointerPhase::Up, UIDriver::CenterOf("CancelZone"));
    EXPECT_FALSE(IsAiming());
    EXPECT_FALSE(UIDriver::Find("CancelZone"));
    EXPECT_TRUE(ultimate->CanApplySkill());

    BeginDrag("Ultimate");
    Finger(EPointerPhase::Up, kField);
    EXPECT_FALSE(ultimate->CanApplySkill());
}

TEST_F(Hud, OnlyADragThatBeganFiresAndOneThatBeganIsAlwaysTidied) {
    const auto talent = Hero().TalentSkillSlots()[0].skill;
    BeginDrag("Talent1");
    // The key casts the talent while the finger still drags it, so the release finds it in use and
    // has only the aim and the dragged icon to clear away.
    ui.Key(EKey::Q);
    Finger(EPointerPhase::Up, kField);
    EXPECT_FALSE(IsAiming());
    EXPECT_FALSE(UIDriver::Find("DraggingObj"));

    ASSERT_TRUE(game.RunUntil([&] { return !talent->IsApplying(); }));
    BeginDrag("Talent1");
    EXPECT_FALSE(IsAiming());
    // Makes the talent ready in the middle of the drag. A release that looked only at readiness
    // would fire now; this one must not, because the drag never began to aim.
    talent->ResetSkill();
    Finger(EPointerPhase::Up, kField);
    EXPECT_TRUE(talent->CanApplySkill()) << "the drag began while it was cooling down";

    BeginDrag("Talent1");
    // Pausing takes the battle away after a valid start. The release must end the aiming yet leave
    // the talent unused, which can be told only because the case before left it ready.
    Battle().PauseGame(false);
    Finger(EPointerPhase::Up, kField);
    EXPECT_FALSE(IsAiming());
    EXPECT_TRUE(talent->CanApplySkill()) << "the battle was paused under the finger";
}

TEST_F(Hud, TheWaveNoticeNamesTheWaveAndBlocksNothing) {
    const auto notice = game.Await(UIService::CreateDialog<NextWaveNotice>());
    notice->ShowWaveNotice();
    notice->Show().Forget();
    EXPECT_THAT(TextsOf("NextWaveNotice"), ElementsAre("Wave 1 !!!", "Wave 1 !!!"));
    // The tap has to pass through the notice to the button beneath; the time scale of 0 shows that
    // it did.
    ui.Tap("Pause");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST(DesktopHud, HasIconsInPlaceOfTouchControls) {
    // Entering is held back so that IsMobile is already false when the battle's screen is built.
    BattleHarness game({.quiet = true, .enter = false});
    BattleController::GameData().IsMobile = false;
    game.Enter();
    for (const char* name : {"Pause", "Joystick", "Ultimate", "Talent1", "Mobile"})
        EXPECT_FALSE(UIDriver::Find(name)) << name;
    EXPECT_TRUE(UIDriver::Find("Desktop/WeaponIcon/Skill"));
}

TEST(BossBar, ShowsTheBossWhileItLives) {
    BossFight game(1);
    game.LightAltars();
    game.EnterArena();
    const auto boss = BossFight::MapBoss<BaseCharacter>();
    const auto bar = UIDriver(game).Wait("BossBar")->GetComponent<Slider>();
    DamageData hit{.attackDamage = boss->MaxHP() / 2};
    // The condition itself strikes: it hits again on each check until the boss accepts the damage.
    ASSERT_TRUE(game.RunUntil([&] { return boss->TakeDamage(hit); }));
    game.Frames(3);
    EXPECT_LT(bar->Value(), 1);
    // Compared with the boss's real health rather than with one half, as the damage dealt may
    // differ from the damage sent.
    EXPECT_NEAR(bar->Value(), boss->HP() / boss->MaxHP(), 0.02f);
    EXPECT_TRUE(UIDriver::Find("BossBar/Face/Avatar")->GetComponent<Image>()->GetSprite());

    BattleHarness::Kill(*boss);
    UIDriver(game).WaitUntilGone("BossBar");
}

}  // namespace
