/*
 * Checks how long the web view service holds the loading overlay, which page may call back and
 * where a page is placed. The fixture's stalling page gives the overlay tests a load that doesn't
 * end by itself, so the hold is released either by a step of the test or by the time limit.
 */
#include "engine/core/Time.h"
#include "engine/ui/Rect.h"
#include "framework/ui/TutorialDialog.h"
#include "home/HomeSceneTest.h"
#include "home/webview/WebViewService.h"

using namespace Engine;
using namespace testing;
using Tovrin::Loading;

namespace {

class WebView : public HomeSceneTest {
protected:
    /// Leaves the overlay up.
    void ShowStallingPage() {
        // A reply 50 seconds away outlasts the 15-second limit, so the load can't finish during a
        // test.
        game.DelayNextReply("GET", "settings", 50);
        service.ShowWebView(Tovrin::APIService::AddressOf("settings"), area);
        game.Advance(0.5f);
        ASSERT_TRUE(Loading::IsVisible());
    }

    WebViewService& service = Tovrin::ServiceLocator::GetPlainService<WebViewService>();
    Engine::Ref<Rect> area = Rect::Of(Node::Create("Area", Scenes::Find("MainUI/PopupRoot")));
};

TEST_F(WebView, HoldsTheOverlayOnceAndForFifteenRealSecondsAtMost) {
    Time::SetScale(0);
    ShowStallingPage();
    // The second page starts the limit afresh: 0.5 + 14.3 = 14.8 seconds after it nothing is
    // logged, though the first is 15.3 old. One more second passes the limit, and no hold of the
    // first page may remain.
    ShowStallingPage();
    game.Advance(14.3f);
    EXPECT_FALSE(game.Logged("did not finish loading"));
    game.Advance(1);
    EXPECT_TRUE(game.Logged("did not finish loading within 15s"));
    EXPECT_FALSE(Loading::IsVisible());
}

TEST_F(WebView, EveryEndOfALoadReturnsItsOwnHoldAndNoOther) {
    const std::function<void()> endings[] = {
        [&] { service.HideWebView(); },
        [&] { service.DestroyWebView(); },
        [&] { service.ShowHtmlContent("<p>Next</p>", area); },
        [&] { area->GetNode()->Destroy(); },
    };
    for (const auto& end : endings) {
        ShowStallingPage();
        // A hold of somebody else keeps the overlay up after the page has ended; an ending that
        // released more than its own would hide it too early.
        Loading::Hold other;
        end();
        game.Advance(0.5f);
        EXPECT_TRUE(Loading::IsVisible());
        other.Release();
        game.Advance(0.5f);
        EXPECT_FALSE(Loading::IsVisible());
    }
}

TEST_F(WebView, CallsBackForTheLatestPageOnlyAndReportsAnError) {
    Texts loaded;
    service.ShowHtmlContent("<p>First</p>", area, [&] { loaded.emplace_back("first"); });
    service.ShowHtmlContent("<p>Second</p>", area, [&] { loaded.push_back(Page()); });
    walk.Settle();
    EXPECT_THAT(loaded, ElementsAre("Second"));

    service.ShowWebView(Tovrin::APIService::AddressOf("nowhere"), area);
    ui.Wait("WebView Error");
    EXPECT_TRUE(game.Logged("[WebView] HTTP Error: "));
}

TEST_F(WebView, ARectangleIsMeasuredOnceAndAMissingCameraIsOnlyLogged) {
    const auto camera = Scenes::Find("MainUI/UICamera");
    // The camera is looked up by name, so renaming it is enough to make it missing.
    camera->name = "Elsewhere";
    service.ShowHtmlContent("<p>Unplaced</p>", area);
    walk.Settle();
    EXPECT_TRUE(game.Logged("UI Camera not found"));
    EXPECT_FALSE(Sees("WebView Error"));

    camera->name = "UICamera";
    const auto whole = Rect::Of(Node::Create("Whole", Scenes::Find("MainUI/PopupRoot")));
    // Both pages use the same rectangle, so its margins are logged once for two calls.
    for (const char* page : {"First", "Second"}) service.ShowHtmlContent(page, whole);
    const auto setsMargins = [](const LogLine& line) {
        return line.text.ends_with("Left=0, Top=0, Right=0, Bottom=0");
    };
    EXPECT_EQ(std::ranges::count_if(game.log, setsMargins), 1);
}

TEST_F(WebView, TheTutorialOpensWithItsPageOrEmptyOrNotAtAll) {
    Fail("GET", "pages/*");
    game.Await(TutorialDialog::ShowTutorial());
    Tap("OK");
    EXPECT_EQ(CountOf<TutorialDialog>(), 0);

    // A null page still opens the dialog, with the title Tutorial and no text; the failed request
    // above opens none.
    for (const Data& page : {Data{{"title", "Tips"}, {"content", "<p>Keep moving</p>"}}, Data()}) {
        Reply("GET", "pages/*", page);
        game.Await(TutorialDialog::ShowTutorial());
        walk.Settle();
        EXPECT_EQ(TextOf("Window/Title"), page.is_null() ? "Tutorial" : "Tips");
        EXPECT_EQ(Page(), page.is_null() ? "" : "Keep moving");
        Tap("Close");
        EXPECT_EQ(Page(), "");
    }
}

}  // namespace
