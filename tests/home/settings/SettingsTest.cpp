/*
 * Covers the settings popup and the two popups for changing the name and deleting the account.
 * Each test builds its own harness, opens a popup, and works it by captions and node names. The
 * results are read from the layout, the stored profile and the requests that were sent. Failures
 * are scripted just before the tap that runs into them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/driver/Analytics.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextField.h"
#include "framework/ui/UIButtonBase.h"
#include "home/HomeServices.h"
#include "home/settings/ChangeNamePopup.h"
#include "home/settings/DeletePopup.h"
#include "home/settings/SettingsPopup.h"
#include "support/game/MenuHarness.h"

using namespace Engine;
using namespace testing;

namespace {

// Takes a caption or a node inside the button and looks upward for the button itself, which must
// exist.
bool IsInteractable(std::string_view button) {
    return UIDriver::Find(button)->FindComponentAbove<Tovrin::UIButtonBase>()->IsInteractable();
}

TEST(Settings, TheStatisticsRowStandsBesideThePagesAndDimsWhenOff) {
    MenuHarness game({});
    game.OpenPopup<SettingsPopup>();
    const auto areaOf = [](std::string_view name) { return Rect::Of(UIDriver::Find(name))->ScreenArea(); };
    const Area row = areaOf("AnalyticsOptOutRow");
    // The row stands left of the Privacy button, may reach at most one unit beyond the left edge
    // of "Legal", and is a quarter wider than the button.
    EXPECT_LT(row.max.x, areaOf("Privacy").min.x);
    EXPECT_GE(row.min.x, areaOf("Legal").min.x - 1);
    EXPECT_NEAR(row.Size().x, areaOf("Privacy").Size().x * 1.25f, 1);

    game.Tap("Share gameplay statistics: On");
    game.Tap("Voice/Slider");  // The button loses the selection, and with it its look.
    EXPECT_FALSE(Analytics::Enabled());
    EXPECT_FLOAT_EQ(UIDriver::Find("Share gameplay statistics: Off")->GetComponent<Label>()->Alpha(), 0.55f);
    game.Tap("AnalyticsOptOutRow");
    EXPECT_TRUE(Analytics::Enabled());
}

TEST(Settings, WorksWithoutTheStatisticsRowWhenThePagesStandApart) {
    MenuHarness game({});
    // Spawned by hand rather than opened, because the layout has to be changed before `Initialize`
    // runs.
    const auto node = GameHarness::Spawn("Popups/SettingsPopup", Scenes::Find("MainUI/PopupRoot"));
    // Moves Terms away from Privacy. The row finds no place then and is left out, but the popup
    // must still work and close.
    UIDriver::Find("Terms")->SetParent(UIDriver::Find("Volumes"), EKeep::Local);
    game.Await(node->GetComponent<SettingsPopup>()->Initialize(nullptr));

    EXPECT_FALSE(UIDriver::Find("AnalyticsOptOutRow"));
    game.Tap("Close");
    EXPECT_FALSE(node);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(Settings, TheAccountRowSuitsThePlayerAndGoesInABattle) {
    for (const bool isGuest : {true, false}) {
        MenuHarness game({.isGuest = isGuest});
        const auto popup = game.OpenPopup<SettingsPopup>();
        EXPECT_EQ(UIDriver::CanTap("Link"), isGuest);
        EXPECT_EQ(UIDriver::CanTap("Delete account"), !isGuest);
        EXPECT_EQ(game.TextOf("Email"), isGuest ? "" : MenuHarness::kEmail);

        // What remains is the same for a guest and for a player with an account: neither the email
        // nor the link or delete button is among the texts.
        popup->HideAccountButtonsInBattle();
        EXPECT_THAT(UIDriver::Texts(), ElementsAre("Settings", "Music", "Sound effects", "Voice", "Privacy Policy",
                                                   "Terms of Service", "Share gameplay statistics: On"));
    }
}

TEST(Settings, ThePagesOpenForReadingOnly) {
    MenuHarness game({});
    game.OpenPopup<SettingsPopup>();
    for (const char* button : {"Terms", "Privacy"}) {
        game.Tap(button);
        EXPECT_TRUE(UIDriver::Find("AgreementPopup"));
        EXPECT_FALSE(UIDriver::Find("Accept"));
        game.ui.Key(EKey::Escape);
        game.Settle();
    }
    // Two fetches and nothing else: reading a page from here does not mark it as read.
    EXPECT_THAT(game.TakePaths(), ElementsAre("pages/terms-of-service", "pages/privacy"));
    EXPECT_TRUE(UIDriver::CanTap("Terms"));
}

TEST(ChangeName, OnlyLettersDigitsHyphensAndUnderscoresCanEndAName) {
    MenuHarness game({});
    game.OpenPopup<ChangeNamePopup>();
    const auto field = UIDriver::Find("NameField")->GetComponent<TextField>();
    // Characters that are not allowed are cut from the end alone: "a!?." becomes "a", but "a#b"
    // stays because a letter follows. Spaces are kept while typing, though a name of nothing else
    // cannot be finished. Letters and digits of other scripts count as well.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"ab#", "ab", true},    {"#", "", false},        {"a!?.", "a", true},     {"   ", "   ", false},
        {"a#b", "a#b", true},   {"x-_", "x-_", true},    {"Зоря€", "Зоря", true}, {"暁の道。", "暁の道", true},
        {"نور٣", "نور٣", true}, {"Mira🙂", "Mira", true}};
    for (const auto& [typed, kept, canFinish] : cases) {
        game.ui.Type(typed);
        EXPECT_EQ(field->GetText(), kept);
        EXPECT_EQ(IsInteractable("Finish"), canFinish) << typed;
        game.ui.Tap("Clear");
    }
}

TEST(ChangeName, TheProfileChangesOnlyWithAReplyThatHasOne) {
    MenuHarness game({});
    game.OpenPopup<ChangeNamePopup>();
    // This is the name the player already has, so Finish has nothing to send.
    game.ui.Type("Wanderer");
    game.Tap("Finish");
    EXPECT_THAT(game.TakePaths(), IsEmpty());

    game.Tap("Clear");
    game.ui.Type("  Mira ");
    // Both replies have the status 200, but one lacks the data and the other carries an error, so
    // the old name must stay.
    for (const char* body : {R"({"statusCode":200})", R"({"statusCode":200,"error":"TAKEN","data":{}})"}) {
        game.Script("PUT", "user/username", 200, body);
        game.Tap("Finish");
        EXPECT_EQ(HomeServices::GameData().UserData->username, "Wanderer") << body;
    }
    game.Tap("Finish");
    // With nothing scripted the server accepts the name. The spaces around it were trimmed before
    // sending.
    EXPECT_EQ(game.Backend().TakeRequests().back().body, R"({"username":"Mira"})");
    EXPECT_EQ(HomeServices::GameData().UserData->username, "Mira");
    EXPECT_FALSE(UIDriver::Find("ChangeNamePopup"));
}

TEST(Deletion, NeedsTheTickAndAFailureSignsNobodyOut) {
    MenuHarness game({});
    game.OpenPopup<DeletePopup>();
    // Each round checks first and taps afterwards, so the third tap leaves the box ticked and
    // Delete enabled for what follows.
    for (const bool ticked : {false, true, false}) {
        EXPECT_EQ(IsInteractable("Delete"), ticked);
        game.Tap("Understand");
    }
    game.Script("DELETE", "user", 0);
    game.Tap("Delete");
    game.Tap("OK");
    // After a failed deletion the popup is still open for another try, and the player is still
    // signed in.
    EXPECT_TRUE(UIDriver::CanTap("Delete"));
    EXPECT_TRUE(game.Accounts().IsAuthenticated());
}

}  // namespace
