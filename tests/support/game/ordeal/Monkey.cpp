/*
 * Throws random input at the game, one act at a time, and stops at intervals to check that a
 * player could still go on. Play calls Act, which rolls for a kind of input and sends it at once;
 * CheckPlayable is where the game is given time to settle. All choices are drawn from one seeded
 * stream, so one draw more or less changes every act after it. The tap counts steer AnyControl
 * towards what has been visited least.
 */
#include "support/game/ordeal/Monkey.h"

#include "content/session/GameDataService.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "support/game/BattleHarness.h"

using namespace Engine;

namespace {

constexpr int kActsBetweenChecks = 25;
constexpr const char* kEmail = "bo@example.com";

constexpr EKey kLikelyKeys[] = {EKey::Escape, EKey::Enter, EKey::Space,    EKey::Left,    EKey::Right,   EKey::Q,
                                EKey::E,      EKey::W,     EKey::PadSouth, EKey::PadEast, EKey::PadStart};

// Compared with a node's own name, not with its path.
constexpr std::string_view kWaysOut[] = {"Back", "Quit", "Home", "Reject", "SignOut", "DeleteAccount", "Pause", "Help"};

constexpr const char* kTexts[] = {"0", "3",      "-1",      "2.5",   "99999999999", "nan",
                                  " ", "CBT-01", "<color=", "{0}%s", "é漢🙂"};

constexpr const char* kLinks[] = {"lumbrixdawnway://shop?action=payment_result&status=success&purchaseId=nobody",
                                  "lumbrixdawnway://shop?action=payment_result&status=success&purchaseId=../../auth/me",
                                  "lumbrixdawnway://shop?action=payment_result&status=%&=&&", "lumbrixdawnway:"};

}  // namespace

void Monkey::Play(int acts) {
    for (int act = 1; act <= acts; ++act) {
        Act();
        // With 60 acts the checks come after 25, 50 and 60.
        if (act % kActsBetweenChecks == 0 || act == acts) CheckPlayable();
        if (game.App().IsQuitRequested()) {
            game.QuitAndRestart();
            game.AwaitPlayersTurn();
        }
    }
}

void Monkey::Act() {
    // The bounds below add up: a key press owns the rolls from 70 to 87, which is 18 in 100, and
    // an interruption those from 88 to 90, which is 3.
    const int roll = random.Range(0, 100);
    if (roll < 50) {
        TapControl();
    } else if (roll < 55) {
        TapTwoAtOnce();
    } else if (roll < 60) {
        game.ui.TapAt(AnyPoint());
    } else if (roll < 63) {
        game.ui.Drag(AnyControl(), AnyPoint());
    } else if (roll < 65) {
        game.ui.Send(PointerInput{EPointerPhase::Move, AnyPoint()});
        game.ui.Send(WheelInput{AnyDirection() * 9.0f});
    } else if (roll < 70) {
        game.ui.Send(StickInput{static_cast<EStick>(random.Range(0, 3)), AnyDirection()});
    } else if (roll < 88) {
        PressKey();
    } else if (roll < 91) {
        Interrupt();
    } else {
        game.Advance(random.Range(0.1f, 2.0f));
    }
    if (random.Range(0, 6) == 0) HastenBattle();
    // Only while a field is being edited, since text would otherwise have nowhere to go.
    if (Shared<UISystem>().FieldBeingEdited() && random.Range(0, 2) == 0) TypeText();
    if (random.Range(0, 2) == 0) game.Frames(random.Range(0, 20));
}

void Monkey::TapControl() {
    const Vector2 point = AnyControl();
    game.ui.TapAt(point);
    // The same point again, even if the first tap has put something else there.
    if (random.Range(0, 5) == 0) game.ui.TapAt(point);
}

void Monkey::TapTwoAtOnce() {
    const Vector2 points[] = {AnyControl(), AnyControl()};
    // Both fingers go down before either is lifted, so two controls are held at once.
    for (const EPointerPhase phase : {EPointerPhase::Down, EPointerPhase::Up}) {
        Shared<Input>().Feed(PointerInput{phase, points[0], 0});
        game.ui.Send(PointerInput{phase, points[1], 1});
    }
}

void Monkey::PressKey() {
    // The upper bound is left out of the range, hence the + 1 to include PadDown.
    const auto anyKey = static_cast<EKey>(random.Range(0, static_cast<int>(EKey::PadDown) + 1));
    const KeyInput press{.key = random.Range(0, 4) == 0 ? anyKey : AnyOf(kLikelyKeys),
                         .shift = random.Range(0, 9) == 0,
                         .control = random.Range(0, 9) == 0};
    random.Range(0, 9) == 0 ? game.ui.Send(press) : game.ui.Key(press);
}

/// Mostly what the field asks for, or the screens behind the sign-in would never be seen.
void Monkey::TypeText() {
    std::string text = AnyOf(kTexts);
    // Three times in four the field's content is replaced, with the right address or code if such
    // a step is shown. Otherwise the odd text is sent without selecting anything first.
    if (random.Range(0, 4) > 0) {
        if (UIDriver::CanTap("EmailStep/Email")) text = kEmail;
        if (UIDriver::CanTap("CodeStep/Code")) text = game.Backend().LastSignInCode(kEmail);
        game.ui.Key({.key = EKey::A, .control = true});
    }
    game.ui.Send(TextInput{text});
    if (random.Range(0, 3) > 0) game.ui.Key(EKey::Enter);
}

void Monkey::Interrupt() {
    Application& app = game.App();
    // 0 raises a link and 1 plugs or unplugs a pad. The rest take the focus away: 2 does only
    // that, while 3 and 4 pause the application as well.
    const int roll = random.Range(0, 5);
    if (roll == 0) return app.deepLinkActivated.Raise(AnyOf(kLinks));
    if (roll == 1) return game.ui.Send(PadPlugged{random.Range(0, 2) == 0});

    app.SetFocused(false);
    app.SetPaused(roll > 2);
    game.Frames(random.Range(0, 5));
    // Long enough, at times, for the session to need renewing.
    game.SkipCalendar(random.Range(0.0f, 7200.0f));
    // Checkouts are settled while the game is away, each with a random outcome, so it comes back
    // to news that it did not see happen.
    for (const std::string& checkout : game.Backend().PendingPayments()) {
        game.Backend().SettlePayment(checkout, static_cast<Server::EPaymentStatus>(random.Range(0, 3)));
    }
    app.SetPaused(false);
    app.SetFocused(true);
}

/// Level-ups and deaths, which would take minutes to come by themselves, in the midst of whatever else goes on.
void Monkey::HastenBattle() {
    const auto battle = Orbisvale::BattleController::Instance();
    // Leaves the hero alone unless a battle is set up and running. A time scale of 0 means that it
    // is halted, by a window for example.
    if (!battle || !battle->HasInitialize() || battle->IsGameOver || Time::Scale() == 0) return;
    if (random.Range(0, 3) > 0) BattleHarness::Hero().PickupXP(random.Range(20, 600));
    // Act comes here once in 6 acts and this holds once in 15 calls, so a running battle is cut
    // short about once in 90 acts.
    if (random.Range(0, 15) == 0) BattleHarness::Kill(BattleHarness::Hero());
}

void Monkey::CheckPlayable() {
    game.AwaitPlayersTurn();
    game.CheckNoException();

    const auto battle = Orbisvale::BattleController::Instance();
    const auto isFrozen = [&] {
        // A battle under a window or already over may rightly stand still. Outside a battle
        // nothing excuses it.
        const bool isUncovered = battle ? UIDriver::CanTap("Pause") && !battle->IsGameOver : true;
        return isUncovered && Time::Scale() == 0 && Orbisvale::BattleController::GameData().CurrentGameSpeed() > 0;
    };
    // Standing still for a moment is allowed: it fails only if the game is still frozen after 3
    // seconds.
    if (!game.RunUntil(std::not_fn(isFrozen), 3)) game.Fail("Time stands still with nothing to resume it");
}

/// The less tapped of two, so that every corner is visited. A way out counts as much tapped.
Vector2 Monkey::AnyControl() {
    const std::vector<ShownNode> controls = Ordeal::ReachableControls();
    // AnyOf divides by the size of the list, so an empty one must not reach it.
    if (controls.empty()) return AnyPoint();
    const auto wear = [&](const ShownNode& control) {
        // A Back never tapped weighs 1000 and loses to a button tapped 12 times. It is still taken
        // when both draws are ways out, so screens do get left.
        return taps[control.node->Path()] + (std::ranges::count(kWaysOut, control.node->name) > 0 ? 1000 : 0);
    };
    const ShownNode& first = AnyOf(controls);
    const ShownNode& second = AnyOf(controls);
    const ShownNode& chosen = wear(first) <= wear(second) ? first : second;
    // Counted by path and kept in the Monkey, so the counts outlast the nodes and a restart of the
    // game.
    ++taps[chosen.node->Path()];
    if (std::getenv("DAWNWAY_LOG")) fmt::print(stderr, "Tap: {}\n", chosen.node->Path());
    return chosen.area.Center();
}

Vector2 Monkey::AnyPoint() {
    const Vector2 size = Screen::Size();
    return {random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
}
