/*
 * Starts the game from its boot scene and follows it through sign-in and consent to the home
 * screen, the world map or a battle. The tests read the screen, the requests sent and the
 * analytics events, and use restarts to see what is remembered. Scenes, music and time scale are
 * checked too, since they have to be right across scene changes.
 */
#include "app/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "home/HomeSceneTest.h"
#include "home/auth/AuthenticationScreen.h"

using namespace Engine;
using namespace testing;
using HomeServices::GameData;

namespace {

class StartUp : public HomeSceneTest {
protected:
    StartUp() : HomeSceneTest(kBootScene) {}

    static bool MusicPlays() {
        // A missing music node counts as silence, so this can be asked before any scene has made
        // one.
        const auto node = Scenes::Find("BGM");
        return node && node->GetComponent<AudioSource>()->IsPlaying();
    }

    // Needs the first consent page to be showing. The walk home at the end signs in afresh and
    // proves that the sign-in screen goes away again.
    void DeclineAndExpectOneSignInScreen() {
        Tap("Decline");
        Tap("Sign out");
        EXPECT_EQ(CountOf<AuthenticationScreen>(), 1);
        EXPECT_TRUE(UIDriver::CanTap("Play as guest"));
        EXPECT_FALSE(HomeServices::Api().HasSession());
        EXPECT_THAT(Events("consent_step"), Contains("1 declined terms_of_service"));
        EXPECT_TRUE(MusicPlays());
        walk.ToHome();
        EXPECT_EQ(CountOf<AuthenticationScreen>(), 0);
    }
};

TEST_F(StartUp, ANewGuestReachesTheWorldMapAndIsRememberedAtTheNextStart) {
    game.Advance(2);
    // Read while loading is under way: any value from 0.5 to 0.6 passes.
    EXPECT_NEAR(Scenes::FindFirst<Slider>()->Value(), 0.55f, 0.05f);
    ui.Wait("Play as guest");
    // One more second gives a second load of the home scene time to show itself in the requests.
    game.Advance(1);
    EXPECT_THAT(Sent("settings"), SizeIs(1)) << "the home scene is loaded once";
    EXPECT_THAT(Sent("battles/settings"), IsEmpty());

    Tap("Play as guest");
    EXPECT_THAT(Page(), HasSubstr("Purchases"));
    Tap("Accept");
    EXPECT_TRUE(Sees("Privacy Policy"));
    Tap("Accept");
    EXPECT_EQ(TextOf("Ready/Name"), "Wanderer");
    Tap("Start");
    for (int item = 0; item < 3; ++item) Tap("Continue");
    EXPECT_TRUE(Sees("#1001 Wanderer"));
    Tap("Play");
    EXPECT_EQ(TextOf("StageName"), "Verdant Ruins");
    EXPECT_THAT(Events("login"), ElementsAre("guest"));
    EXPECT_THAT(Events("screen_view"), ElementsAre(HasSubstr("login"), HasSubstr("home"), HasSubstr("worldmap")));

    Restart();
    ui.Wait("Start");
    walk.Settle();
    Tap("Start");
    EXPECT_TRUE(UIDriver::CanTap("Play")) << "the news was read today";
    // The events of both starts are listed together: two acceptances from the first, then two
    // skips because the answers were remembered.
    EXPECT_THAT(Events("consent_step"), ElementsAre("1 accepted terms_of_service", "2 accepted privacy_policy",
                                                    "1 skipped terms_of_service", "2 skipped privacy_policy"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(StartUp, SignsInWithTheCodeFromTheOutbox) {
    Tap("Orbisvale Account");
    SignInWithCode("ada@example.com");
    EXPECT_THAT(Events("login"), ElementsAre("account"));
    walk.ToHome();
    EXPECT_EQ(GameData().UserData->email, "ada@example.com");
}

TEST_F(StartUp, DecliningAfterASignIn) {
    Tap("Play as guest");
    DeclineAndExpectOneSignInScreen();
}

TEST_F(StartUp, DecliningWithAStoredSession) {
    Tap("Play as guest");
    // Consent is still unanswered here, so the stored session leads straight back to it without a
    // sign-in.
    Restart();
    DeclineAndExpectOneSignInScreen();
}

TEST_F(StartUp, WithoutContentThereIsNoScreenAndNoMusicUntilTheErrorIsDismissed) {
    walk.ToHome();
    // Set after a complete walk home, so the restart has a stored session and the failing request
    // is what stops it.
    Fail("GET", "battles/settings");
    Restart();
    ui.Wait("OK");
    EXPECT_EQ(CountOf<UIScreenBase>(), 1) << "the dialog";
    EXPECT_FALSE(MusicPlays());
    Tap("OK");
    ui.Wait("Start");
}

TEST_F(StartUp, APadAloneLeadsIntoABattleWhichReturnsStraightHome) {
    ui.Wait("Play as guest");
    // Twelve presses at most, so a screen that the pad cannot leave fails the assertion below
    // instead of looping for ever.
    for (int presses = 0; presses < 12 && Scenes::ActiveName() != "GameScene"; ++presses) {
        walk.Settle();
        ui.Key(EKey::PadSouth);
        game.Advance(0.5f);
    }
    ASSERT_EQ(Scenes::ActiveName(), "GameScene");
    EXPECT_THAT(Events("battle_start"), ElementsAre("1 Mission 1"));
    EXPECT_TRUE(Sees("DEPLOYING"));
    // With game time stopped the overlay must still go, and loading the home scene must set the
    // scale back to 1.
    Time::SetScale(0);
    ui.WaitUntilGone("DEPLOYING", 2);

    // The flag takes the home scene directly to its home screen and is cleared once used.
    GameData().LoadHomeScreenOnInit = true;
    Scenes::Load(Orbisvale::kHomeScene);
    ui.Wait("HomeScreen");
    EXPECT_FALSE(GameData().LoadHomeScreenOnInit);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Sent("settings"), SizeIs(1)) << "the services are not started again";
}

}  // namespace
