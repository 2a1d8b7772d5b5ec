// A first day played with the keyboard alone, and one with the pad alone: no tap, no pointer. Each looks where the
// focus is and presses until it is where it should be, as a player would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "KeySteering.h"
#include "analytics/driver/Analytics.h"
#include "backend/account/AccountService.h"
#include "battle/screens/LevelUpDialog.h"
#include "engine/platform/Browser.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoopScroller.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UISystem.h"
#include "framework/services/ServiceLocator.h"
#include "home/HomeScreen.h"
#include "home/HomeServices.h"
#include "home/roster/HeroRosterScreen.h"
#include "home/shop/ShopScreen.h"
#include "skills/skills/BaseSkill.h"
#include "support/game/BattleHarness.h"
#include "support/game/HomeWalk.h"
#include "support/game/MenuHarness.h"

using namespace Engine;
using testing::IsEmpty;
using EDevice = KeySteering::EDevice;
using HomeServices::GameData;

namespace {

class FirstDay : public testing::TestWithParam<EDevice> {
protected:
    FirstDay() : keys(game, GetParam()) {}

    bool IsPad() const { return GetParam() == EDevice::Pad; }

    /// Lets whatever the press starts come to rest.
    void Press(std::string_view target) {
        keys.Press(target);
        walk.Settle();
    }
    void Back() {
        keys.Back();
        walk.Settle();
    }
    void Key(EKey keyboard, EKey pad) {
        keys.Key(IsPad() ? pad : keyboard);
        game.Frames(2);
    }

    void SignInAsAGuest() {
        // As a player who looks round first, past the power button.
        keys.Focus("AuthenticationScreen/Quit");
        Press("Login/Guest");
        constexpr const char* kAccept = "AgreementPopup/Window/Body/Actions/Accept";
        constexpr const char* kStart = "Ready/StartGame";
        for (int page = 0; page < 2; ++page) {
            ASSERT_TRUE(game.RunUntil([&] { return UIDriver::CanTap(kAccept) || UIDriver::CanTap(kStart); }));
            if (UIDriver::CanTap(kAccept)) Press(kAccept);
        }
        walk.Settle();
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf(kStart)) << "where consent leads";
        Press(kStart);
        while (UIDriver::Find("NewsDetailPopup")) Back();
        ASSERT_TRUE(UIDriver::Find("HomeScreen"));
    }

    /// Each opens over the home screen and closes with the back key, which gives the focus back to the button that
    /// opened it.
    void OpenAndCloseEveryPopupOfHome() {
        const std::pair<const char*, const char*> popups[] = {
            {"ChangeName", "ChangeNamePopup"}, {"Tools/Settings", "SettingsPopup"}, {"Tutorial", "TutorialDialog"},
            {"Banner", "NewsDetailPopup"},     {"AddCore", "YesNoDialog"},
        };
        for (const auto& [button, popup] : popups) {
            SCOPED_TRACE(popup);
            Press(button);
            EXPECT_TRUE(UIDriver::Find(popup));
            // A banner opens the whole series of news, one over the next.
            for (int closed = 0; closed < 5 && UIDriver::Find(popup); ++closed) Back();
            EXPECT_FALSE(UIDriver::Find(popup));
            EXPECT_TRUE(UIDriver::CanTap("HomeScreen/Play"));
            EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf(button));
        }
    }

    /// Into the focused field: typed on the keyboard, or through the on-screen keyboard that the pad opens there. Then,
    /// with `submit`, Enter or the on-screen keyboard's done; else the on-screen keyboard is closed by the back button.
    void Type(std::string_view text, bool submit) {
        if (!IsPad()) {
            ui.Type(std::string(text));
            if (submit) keys.Key(EKey::Enter);
        } else {
            keys.TypeOnScreen(text);
            submit ? keys.PressDone() : keys.Back();
            EXPECT_FALSE(OnScreenKeyboard::Current());
        }
        walk.Settle();
    }

    /// With the code from the server's outbox.
    void LinkTheGuestToAnAccount() {
        Press("Tools/Settings");
        Press("Link");
        keys.Focus("EmailStep/Email");
        Type(MenuHarness::kEmail, /*submit=*/false);
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("EmailStep/Email")) << "back where the typing began";
        Press("Send code");
        keys.Focus("CodeStep/Code");
        Type(game.Backend().LastSignInCode(MenuHarness::kEmail), /*submit=*/true);
        Press("OK");
        const auto accounts = game.Await(Tovrin::ServiceLocator::GetSceneServiceAsync<AccountService>());
        EXPECT_EQ(accounts->CurrentMode(), AccountService::Mode::Account);
    }

    /// The pad's shoulder switches the tabs; the keys press the tab.
    void OpenTheNextTab(const std::string& tab) {
        if (IsPad()) {
            keys.Key(EKey::PadRightShoulder);
            walk.Settle();
        } else {
            Press(tab);
        }
        EXPECT_TRUE(UIDriver::Find(tab + "/On"));
    }

    void BuyAPackageForCore() {
        Press("HomeScreen/Menu/Shop");
        OpenTheNextTab("Tabs/Tab1");
        keys.Focus(ui.Wait("Bram")->Parent()->Find("Buy")->GetComponent<Control>(), "Bram's Buy");
        keys.Submit();
        walk.Settle();
        Press("Confirm");
        Press("OK");
        Press("Back");
        EXPECT_EQ(GameData().CoreBalance(), 100);
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("HomeScreen/Menu/Shop")) << "the home screen anew";
    }

    /// A capital, digits and the signs that a name may have.
    void ChangeTheName() {
        Press("ChangeName");
        Type("Dawn_Rider-7", /*submit=*/true);
        EXPECT_FALSE(UIDriver::Find("ChangeNamePopup"));
        EXPECT_EQ(GameData().UserData->username, "Dawn_Rider-7");
        EXPECT_TRUE(ui.Find("#" + GameData().UserData->code + " Dawn_Rider-7"));
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("ChangeName")) << "back on the pencil";
    }

    void ChangeAVolumeAndTheStatistics() {
        Press("Tools/Settings");
        const auto music = UIDriver::Find("Music/Slider")->GetComponent<Slider>();
        const float before = music->Value();
        keys.Focus("Music/Slider");
        keys.Step(/*right=*/false, 2);
        EXPECT_LT(music->Value(), before);

        ASSERT_TRUE(Analytics::Enabled());
        Press("AnalyticsOptOutRow");
        EXPECT_FALSE(Analytics::Enabled());
        Back();
    }

    void EnrolIsoldeWithTidepearl() {
        Press("HomeScreen/Menu/Heroes");
        Press("Isolde");
        Press("Enroll");
        Press("Details");
        ReadATalent();
        OpenTheNextTab("WeaponTab");
        Press("Tidepearl");
        Press("Equip");
        Press("BackToList");
        Press("Back");
    }

    /// Its tooltip closes at a tap beside it, which the keys walk past, and as the focus leaves the talent.
    void ReadATalent() {
        Press("Talent1");
        ASSERT_TRUE(UIDriver::Find("HeroPart/Tooltip"));
        keys.Focus("Talent2");
        EXPECT_FALSE(UIDriver::Find("HeroPart/Tooltip")) << "the tooltip of the talent left behind";
        Press("Talent1");
        const std::pair<EKey, EKey> steps[] = {
            {EKey::Up, EKey::PadUp},     {EKey::Up, EKey::PadUp},     {EKey::Right, EKey::PadRight},
            {EKey::Down, EKey::PadDown}, {EKey::Left, EKey::PadLeft}, {EKey::Tab, EKey::PadDown},
        };
        for (const auto& [keyboard, pad] : steps) {
            keys.Key(IsPad() ? pad : keyboard);
            EXPECT_NE(KeySteering::Focused(), KeySteering::ControlOf("HeroDetails/Dismiss"));
        }
    }

    /// Choosing a stage leaves the ring on the button that deploys there; the leaderboard opens over the map and
    /// gives the focus back to what opened it.
    void LookAroundTheWorldMap() {
        const Ref<Control> deploy = KeySteering::Focused();
        ASSERT_TRUE(deploy && deploy->GetNode()->name.starts_with("Deploy")) << "where keys and pad start";
        for (const bool right : {true, false}) {
            keys.Step(right);
            EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());
            EXPECT_TRUE(KeySteering::Focused() && KeySteering::Focused()->GetNode()->name.starts_with("Deploy"));
        }
        Press("OpenLeaderboard");
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("CloseLeaderboard"));
        keys.Key(IsPad() ? EKey::PadDown : EKey::Tab);
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("CloseLeaderboard"));
        Back();
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("OpenLeaderboard"));
    }

    void Deploy() {
        Press("HomeScreen/Play");
        LookAroundTheWorldMap();
        // The world map keeps left and right for its stages: the mode choice is reached by up and down.
        const auto mode = [] { return GameData().SelectedGameMode; };
        const auto before = mode();
        Press("Mode/Switch");
        EXPECT_NE(mode(), before);
        Press("Mode/Switch");
        EXPECT_EQ(mode(), before);
        Press("Deploy");
        BattleHarness::WaitForBattle(game);
        game.Advance(1);
    }

    void PickACard() {
        BattleHarness::Hero().CheatLevelUp();
        ASSERT_TRUE(game.RunUntil([] { return bool(UIDriver::Find("LevelUpDialog")); }, 5));
        game.Advance(1.5f);
        keys.Step(/*right=*/true);
        keys.Submit();
        ASSERT_TRUE(game.RunUntil([] { return !UIDriver::Find("LevelUpDialog"); }, 5));
        EXPECT_EQ(Time::Scale(), 1);
    }

    void UseTheTalentAndTheUltimate() {
        const auto talent = BattleHarness::Hero().TalentSkillSlots()[0].skill;
        const auto ultimate = BattleHarness::Hero().WeaponSkill();
        ASSERT_TRUE(talent->CanApplySkill() && ultimate->CanApplySkill());
        Key(EKey::Q, EKey::PadWest);
        Key(EKey::Space, EKey::PadSouth);
        EXPECT_FALSE(talent->CanApplySkill());
        EXPECT_FALSE(ultimate->CanApplySkill());
    }

    void PauseAndQuit() {
        Key(EKey::Escape, EKey::PadStart);
        ASSERT_TRUE(UIDriver::Find("PausePopup"));
        EXPECT_EQ(Time::Scale(), 0);

        // The settings over the menu hear the arrows, which the menu takes for itself while it is on top. They open
        // with the focus on their first control, and the first press moves it.
        Press("PausePopup/Window/Actions/Settings");
        const auto music = ui.Wait("Music/Slider")->GetComponent<Slider>();
        const float loudness = music->Value();
        keys.Step(/*right=*/true);
        EXPECT_NEAR(music->Value(), std::min(loudness + 0.1f, 1.0f), 1e-4f);
        const auto effects = ui.Wait("Effects/Slider")->GetComponent<Slider>();
        const float before = effects->Value();
        keys.Focus("Effects/Slider");
        keys.Step(/*right=*/true, 2);
        EXPECT_GT(effects->Value(), before);
        Back();
        EXPECT_FALSE(UIDriver::CanTap("Effects/Slider"));
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("PausePopup/Window/Actions/Settings"));

        Press("Quit battle");
        Press("Home");
        walk.Settle();
        EXPECT_TRUE(game.RunUntil([] { return UIDriver::CanTap("HomeScreen/Play"); }, 10));
    }

    GameHarness game;
    UIDriver ui{game};
    HomeWalk walk{game};
    KeySteering keys;
};

TEST_P(FirstDay, GoesFromSignInToABattleAndHome) {
    SignInAsAGuest();
    // While a guest, since the way to more Core asks for an account only then.
    OpenAndCloseEveryPopupOfHome();
    game.Backend().GrantCore(500);
    LinkTheGuestToAnAccount();
    BuyAPackageForCore();
    ChangeTheName();
    walk.GrantAll();

    EnrolIsoldeWithTidepearl();
    ChangeAVolumeAndTheStatistics();
    Deploy();
    EXPECT_EQ(GameData().SelectedHeroCode + " " + GameData().SelectedWeaponCode, "H02 W03");
    PickACard();
    UseTheTalentAndTheUltimate();
    PauseAndQuit();
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// The pad types as on a console: the shortest way to each key, round the edges too, north for "@" and ".com", and
/// the shoulders and west to mend a slip.
class PadTypesOnTheScreen : public FirstDay {};

TEST_P(PadTypesOnTheScreen, AnEmailInFewPressesAndItsCodeOnTheDigitsMendedInTheMiddle) {
    // 22 characters, with a dot, a digit, the "@" and ".com".
    constexpr std::string_view kAddress = "mira.vale7@example.com";
    // From the press that opens the keyboard to the one on done, at most half of the 137 that a keyboard took without
    // the shortcuts, the way round its edges and the stick's diagonals: about three a character.
    constexpr int mostPresses = 68;
    SignInAsAGuest();
    Press("Tools/Settings");
    Press("Link");
    keys.Focus("EmailStep/Email");
    const int before = keys.Presses();
    keys.TypeOnScreen(kAddress);
    keys.Key(EKey::PadStart);
    EXPECT_EQ(KeySteering::Focused(), KeySteering::ControlOf("OnScreenKeyboard/Panel/Keys/Bottom/Done"));
    keys.Submit();
    const int presses = keys.Presses() - before;
    RecordProperty("presses", presses);
    EXPECT_LE(presses, mostPresses);
    walk.Settle();

    // The code step takes the focus to the code, whose keyboard has digits alone.
    const Ref<TextField> code = ui.Wait("CodeStep/Code")->GetComponent<TextField>();
    ASSERT_EQ(KeySteering::Focused(), code) << "where the code step starts";
    const std::string sent = game.Backend().LastSignInCode(std::string(kAddress));
    std::string slip = sent;
    slip[2] = static_cast<char>('0' + (slip[2] - '0' + 5) % 10);
    keys.TypeOnScreen(slip);
    const Ref<Node> keyboard = UIDriver::Find("OnScreenKeyboard");
    ASSERT_TRUE(keyboard);
    EXPECT_FALSE(keyboard->FindDescendant("q")) << "no letters for a code";
    keys.Key(EKey::PadLeftShoulder, 3);
    keys.Key(EKey::PadWest);
    EXPECT_EQ(code->GetText(), sent.substr(0, 2) + sent.substr(3)) << "the slip, and nothing else, is gone";
    keys.TypeOnScreen(sent.substr(2, 1));
    EXPECT_EQ(code->GetText(), sent);
    keys.Key(EKey::PadStart);
    keys.Submit();
    walk.Settle();
    Press("OK");
    const auto accounts = game.Await(Tovrin::ServiceLocator::GetSceneServiceAsync<AccountService>());
    EXPECT_EQ(accounts->CurrentMode(), AccountService::Mode::Account);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(PadAlone, PadTypesOnTheScreen, testing::Values(EDevice::Pad),
                         [](const auto&) { return "Pad"; });

INSTANTIATE_TEST_SUITE_P(ByKeysOrPad, FirstDay, testing::Values(EDevice::Keyboard, EDevice::Pad),
                         [](const auto& info) { return info.param == EDevice::Pad ? "Pad" : "Keyboard"; });

/// One view or turn of the game at a time, by the keyboard alone or the pad alone.
class KeysAlone : public testing::TestWithParam<EDevice> {
public:
    bool IsPad() const { return GetParam() == EDevice::Pad; }

    /// After a press: the next press acts on the control that the ring shows.
    static void ExpectTheRingOn(const Ref<Control>& control) {
        EXPECT_TRUE(Shared<UISystem>().IsFocusRingShown());
        EXPECT_EQ(Shared<UISystem>().Focused(), control)
            << "the focus is on " << (KeySteering::Focused() ? KeySteering::Focused()->GetNode()->Path() : "nothing");
        KeySteering::ExpectTheFocusIsSeen();
    }
};

/// Home with the day's news closed.
void OpenHome(MenuHarness& game, KeySteering& keys) {
    game.OpenScreen<Orbisvale::UI::Screen::HomeScreen>();
    while (UIDriver::Find("NewsDetailPopup")) {
        keys.Back();
        game.Settle();
    }
}

Ref<LoopScroller> Carousel() {
    return UIDriver::Find("HomeScreen/News/Carousel")->GetComponent<LoopScroller>();
}

/// The headline of the banner in view.
std::string BannerInView() {
    return Carousel()->CurrentCell()->Find("Headline")->GetComponent<Label>()->GetText();
}

TEST_P(KeysAlone, TheNewsCarouselHoldsStillUnderTheFocusAndTurnsByKeys) {
    MenuHarness game({});
    KeySteering keys(game, GetParam());
    OpenHome(game, keys);
    keys.Focus("Banner");
    const std::string first = BannerInView();
    const auto banner = [] { return Carousel()->CurrentCell()->GetComponent<Control>(); };
    game.Advance(10);
    EXPECT_EQ(BannerInView(), first) << "it turned by itself";
    ExpectTheRingOn(banner());

    std::vector<std::string> seen{first};
    const auto turn = [&](EKey key) {
        keys.Key(key);
        game.Advance(1);
        ExpectTheRingOn(banner());
        seen.push_back(BannerInView());
    };
    turn(IsPad() ? EKey::PadRight : EKey::Right);
    turn(IsPad() ? EKey::PadLeft : EKey::Left);
    turn(IsPad() ? EKey::PadLeftShoulder : EKey::Left);
    turn(IsPad() ? EKey::PadRightShoulder : EKey::Right);
    EXPECT_NE(seen[1], first);
    EXPECT_EQ(seen[2], first);
    EXPECT_NE(seen[3], first);
    EXPECT_EQ(seen[4], first);

    // Once the focus has left it, it goes on by itself.
    keys.Focus("HomeScreen/Play");
    std::set<std::string> passing;
    for (int second = 0; second < 10; ++second) {
        game.Advance(1);
        passing.insert(BannerInView());
    }
    EXPECT_GT(passing.size(), 1);
    ExpectTheRingOn(KeySteering::ControlOf("HomeScreen/Play"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// Held down as the hero walks: a key on the keyboard, the left stick leaning that way on the pad.
void HoldTheWalk(UIDriver& ui, bool pad, EKey key, Vector2 lean) {
    if (pad) {
        ui.Send(StickInput{.stick = EStick::LeftStick, .value = lean});
    } else {
        ui.Send(KeyInput{.key = key, .down = lean != Vector2(0)});
    }
}

TEST_P(KeysAlone, AKeyHeldFromTheBattlePressesNothingInItsDialogs) {
    BattleHarness game({.quiet = true});
    UIDriver ui(game);
    KeySteering keys(game, GetParam());
    const EKey submit = IsPad() ? EKey::PadSouth : EKey::Enter;
    const auto offer = [] { return Scenes::FindAll<Orbisvale::UI::LevelUpDialog>(); };

    const auto walk = [&](EKey key, Vector2 lean) { HoldTheWalk(ui, IsPad(), key, lean); };
    walk(EKey::D, Vector2(1, 0));
    game.Advance(1);
    BattleHarness::Hero().CheatLevelUp();
    ASSERT_TRUE(game.RunUntil([&] { return !offer().empty(); }, 5));
    const auto dialog = offer().at(0);
    const auto firstCard = dialog->CurrentCard();
    game.Advance(2);
    EXPECT_EQ(dialog->CurrentCard(), firstCard) << "the held walk moved the highlight";
    walk(EKey::D, Vector2(0));
    keys.Step(/*right=*/true);
    const auto chosen = dialog->CurrentCard();
    EXPECT_NE(chosen, firstCard);
    // Space is the ultimate's, which the cards leave alone; south stays the pad's.
    if (!IsPad()) {
        keys.Key(EKey::Space);
        game.Advance(0.5f);
        EXPECT_FALSE(offer().empty()) << "Space picked a card";
    }
    keys.Key(submit);
    ASSERT_TRUE(game.RunUntil([&] { return offer().empty(); }, 5));

    // Dying with the walk held and the ultimate's button tapped: the result chooses nothing, and shows at once where
    // the next press acts.
    walk(EKey::Left, Vector2(-1, 0));
    game.Advance(0.5f);
    BattleHarness::Kill(BattleHarness::Hero());
    keys.Key(IsPad() ? EKey::PadWest : EKey::Space);
    ui.Wait("BattleResultDialog");
    keys.Key(IsPad() ? EKey::PadWest : EKey::Space);
    game.Advance(2);
    ASSERT_TRUE(UIDriver::Find("BattleResultDialog")) << "something chose for the player";
    ExpectTheRingOn(KeySteering::ControlOf("BattleResultDialog/Window/Actions/Home"));
    walk(EKey::Left, Vector2(0));
    keys.Key(submit);
    ui.Wait("HomeScreen");
}

// A battle's end that could not be sent says so before its result: that notice too starts where the first press acts.
TEST_P(KeysAlone, ANoticeThatTheEndBringsTakesTheFirstPress) {
    BattleHarness game({.quiet = true});
    UIDriver ui(game);
    KeySteering keys(game, GetParam());
    HoldTheWalk(ui, IsPad(), EKey::D, Vector2(1, 0));
    game.Advance(1);
    game.Backend().ScriptReply("PATCH", "battles/sessions/*", {500, R"({"message": "Broken"})"});
    BattleHarness::Kill(BattleHarness::Hero());
    ui.Wait("OK");
    game.Advance(1);
    ExpectTheRingOn(KeySteering::ControlOf("OK"));
    HoldTheWalk(ui, IsPad(), EKey::D, Vector2(0));
    keys.Submit();
    ui.Wait("BattleResultDialog");
    game.Advance(2);
    ExpectTheRingOn(KeySteering::ControlOf("BattleResultDialog/Window/Actions/Home"));
}

/// The pad's shoulder, and what it starts settled.
void Shoulder(MenuHarness& game, KeySteering& pad, EKey key) {
    pad.Key(key);
    game.Settle();
}

// The pad's shoulders turn the tabs, and the ring goes with them: south then presses the tab shown.
TEST(KeysAloneByPad, TheRingFollowsTheHeroTabThatTheShouldersChose) {
    MenuHarness game({.ownsEverything = true});
    KeySteering pad(game, EDevice::Pad);
    game.OpenScreen<HeroRosterScreen>();
    pad.Press("Details");
    game.Settle();
    Shoulder(game, pad, EKey::PadRightShoulder);
    ASSERT_TRUE(UIDriver::Find("WeaponTab/On"));
    KeysAlone::ExpectTheRingOn(KeySteering::ControlOf("WeaponTab"));
    pad.Submit();
    game.Settle();
    EXPECT_TRUE(UIDriver::Find("WeaponTab/On")) << "south went back to the other tab";
}

// From a page whose controls go with it, too.
TEST(KeysAloneByPad, TheRingFollowsTheShopTabThatTheShouldersChose) {
    MenuHarness game({.core = 1000});
    KeySteering pad(game, EDevice::Pad);
    game.OpenScreen<ShopScreen>();
    pad.Press("Tabs/Tab1");
    game.Settle();
    pad.Focus(game.ui.Wait("Bram")->Parent()->Find("Buy")->GetComponent<Control>(), "Bram's Buy");
    Shoulder(game, pad, EKey::PadRightShoulder);
    ASSERT_TRUE(UIDriver::Find("Tabs/Tab2/On"));
    KeysAlone::ExpectTheRingOn(KeySteering::ControlOf("Tabs/Tab2"));
    Shoulder(game, pad, EKey::PadLeftShoulder);
    KeysAlone::ExpectTheRingOn(KeySteering::ControlOf("Tabs/Tab1"));
}

// However a layer closes, the focus goes back to what opened it.
TEST_P(KeysAlone, TheFocusGoesBackToWhatOpenedALayer) {
    MenuHarness game({});
    KeySteering keys(game, GetParam());
    // The day's news, one over the next, which the home screen opens by itself.
    OpenHome(game, keys);
    ExpectTheRingOn(KeySteering::ControlOf("HomeScreen/Play"));

    keys.Press("ChangeName");
    game.Settle();
    // Under the loading overlay for a while.
    game.DelayNextReply("PUT", "user/username", 1);
    if (IsPad()) {
        keys.TypeOnScreen("Dawn");
        keys.PressDone();
    } else {
        game.ui.Type("Dawn");
        keys.Key(EKey::Enter);
    }
    game.ui.WaitUntilGone("ChangeNamePopup");
    game.Settle();
    ExpectTheRingOn(KeySteering::ControlOf("ChangeName"));
}

// The terms are shown anew after the player went back from declining them, with the focus where it was.
TEST_P(KeysAlone, GoingBackFromDecliningTheTermsStartsOnDecline) {
    GameHarness game;
    HomeWalk walk(game);
    KeySteering keys(game, GetParam());
    constexpr const char* kDecline = "AgreementPopup/Window/Body/Actions/Reject";
    keys.Press("Login/Guest");
    walk.Settle();
    keys.Press(kDecline);
    walk.Settle();
    keys.Press("Go back");
    walk.Settle();
    ASSERT_TRUE(UIDriver::CanTap(kDecline));
    ExpectTheRingOn(KeySteering::ControlOf(kDecline));
}

// The address that no browser took can only be read and copied: the first press copies it.
TEST_P(KeysAlone, TheCheckoutAddressStartsWhereAPressActs) {
    MenuHarness game({});
    Browser::SetOpener([](const std::string&) { return false; });
    KeySteering keys(game, GetParam());
    game.OpenScreen<ShopScreen>();
    keys.Press("Core");
    game.Settle();
    keys.Focus(game.ui.Wait("300 Core")->Parent()->Find("Buy")->GetComponent<Control>(), "the Buy of 300 Core");
    keys.Submit();
    game.Settle();
    keys.Press("Confirm");
    game.ui.Wait("Pay in Your Browser");
    game.Settle();
    ExpectTheRingOn(KeySteering::ControlOf("CheckoutAddressDialog/Window/Actions/Copy"));
}

// With a pad there from the start, or a key pressed before the first screen, the first press acts: the ring is on
// the main control from the first frame that shows it.
TEST_P(KeysAlone, TheFirstScreenStartsWithTheRingOnItsMainControl) {
    GameHarness game;
    UIDriver ui(game);
    HomeWalk walk(game);
    if (IsPad()) {
        ui.Send(PadPlugged{});
    } else {
        ui.Key(EKey::Down);
    }
    ui.Wait("Play as guest");
    game.Frame();
    ExpectTheRingOn(KeySteering::ControlOf("Login/Guest"));
    KeySteering(game, GetParam()).Submit();
    walk.Settle();
    EXPECT_TRUE(UIDriver::Find("AgreementPopup")) << "the first press only showed the ring";
}

INSTANTIATE_TEST_SUITE_P(ByKeysOrPad, KeysAlone, testing::Values(EDevice::Keyboard, EDevice::Pad),
                         [](const auto& info) { return info.param == EDevice::Pad ? "Pad" : "Keyboard"; });

}  // namespace
