/*
 * Drives an HtmlView laid over a game popup and checks its pixels, events, log lines and plain
 * text. The fixture serves a few pages and pictures from a local HTTP server on its own thread,
 * spawns the popup, and records what the view reports in events. A test loads a page, runs some
 * frames so that its work can finish, then feeds input or samples colours. Screen positions count
 * from the bottom left, so the top of the page is at y 600. The final test uses HtmlPage without a
 * view, to watch it arrive from the worker.
 */
#include "engine/html/HtmlView.h"

#include <httplib.h>

#include <thread>

#include "engine/html/HtmlPage.h"
#include "engine/input/Input.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"
#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UISystem.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/TestPictures.h"
#include "support/engine/UIDriver.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kGreenSquare = PlainPng(40, 40, 0x00FF00FF);
/// Killed the game's old SVG decoder: a style rule that never closes.
constexpr const char* kUnclosedStyle = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)"
                                       R"(<style>.a{fill:red</style><rect class="a" width="64" height="64"/></svg>)";
// Dialog comes after Area, so it is drawn over the page's lower right corner, from 880 to 1000
// across and 100 to 160 up. The two buttons start at 1060, beside the page, with Accept above
// Reject, so that arrow keys can move the focus between them.
constexpr const char* kPopup = R"({"Canvas": {"referenceSize": [1280, 720]}, "children": {
    "Back": {"Panel": {"color": "#161D33"}},
    "Area": {"Rect": {"anchor": "bottom-left", "position": [100, 100], "size": [900, 500]}},
    "Dialog": {"Rect": {"anchor": "bottom-left", "position": [880, 60], "size": [200, 100]}, "Panel": {"color": "#FFFF00"}},
    "Accept": {"extends": "Kit/MainButton", "Rect": {"anchor": "bottom-left", "position": [1060, 400], "size": [160, 60]}},
    "Reject": {"extends": "Kit/Button", "Rect": {"anchor": "bottom-left", "position": [1060, 300], "size": [160, 60]}}}})";

/// The page covers (100, 100) to (1000, 600), and a CSS pixel is 1.75 of the screen's.
class HtmlViewTest : public testing::Test {
protected:
    // The harness is a member and so is already running when this body starts. The port is bound
    // before the thread starts, which is how the address is known in time; nothing is registered
    // for gone.png, so it gets a 404.
    HtmlViewTest() {
        site.Get("/news/green.png", [](const auto&, httplib::Response& out) { out.body = kGreenSquare; });
        site.Get("/news/red.svg", [](const auto&, httplib::Response& out) { out.body = kUnclosedStyle; });
        site.Get("/news/page", [](const auto&, httplib::Response& out) {
            out.body =
                "<body style='margin:0'><img src='green.png' style='display:block'><img src='gone.png'>"
                "<img src='red.svg'>Fetched";
        });
        address = "http://127.0.0.1:" + std::to_string(site.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { site.listen_after_bind(); });
        while (!site.is_running()) std::this_thread::yield();

        Screen::SetSize(1280, 720);
        popup = EngineHarness::Spawn("Popup");
        view = Node::Create("Web")->AddComponent<HtmlView>();
        view->started.Add([this](const std::string&) { events.emplace_back("started"); });
        view->loaded.Add([this](const std::string&) { events.emplace_back("loaded"); });
        view->failed.Add([this](const std::string& why) { events.push_back("failed " + why); });
        view->httpFailed.Add([this](const std::string& why) { events.push_back("http " + why); });
        view->ShowOver(*Rect::Of(popup->Find("Area")));
        view->SetVisible(true);
    }

    // Stopping the server lets listen_after_bind return, without which join would wait for ever.
    // The thread has to be joined here, as destroying a running std::thread ends the program.
    ~HtmlViewTest() override {
        site.stop();
        serving.join();
    }

    void Show(const std::string& html) {
        view->LoadHtml(html);
        harness.Frames(5);
    }
    void Point(EPointerPhase phase, Vector2 position) {
        Shared<Input>().Feed(PointerInput{phase, position});
        harness.Frame();
    }
    void Tap(Vector2 position) {
        Point(EPointerPhase::Down, position);
        Point(EPointerPhase::Up, position);
    }
    // Takes a new capture for each call, so it shows the screen as it is now, page and popup
    // together.
    static Color At(float x, float y) { return ColorAt(Shared<Graphics>().CaptureSettled(), {x, y}); }

    httplib::Server site;
    std::thread serving;
    std::string address;
    // Stands before the harness and is therefore destroyed after it: the view's handlers write
    // here for as long as the engine can call them.
    std::vector<std::string> events;
    EngineHarness harness{{.assets = {{"templates/Popup.json", kPopup}}}};
    Ref<Node> popup;
    Ref<HtmlView> view;
};

TEST_F(HtmlViewTest, LaysOutAPageAndRunsNoneOfItsScripts) {
    // The second list item follows an unclosed first one and must still be numbered "2.". The
    // title and the script's output must not turn up in the text, while the entity is read as a
    // plain "&".
    Show(R"(<title>Hidden</title><script>document.write('Scripted')</script><h1>Terms &amp; news</h1>
        <p>Some <b>bold</b>, <i>slanted</i> and <span style="color:#FFB84D">amber</span> words, with a <a href="https://example.com">link
        to follow</a>, that go on for long enough to be wrapped.<br>After a break: 漢 <code>Q</code></p>
        <table><tr><th>Key</th><th>Does</th></tr><tr><td>Space</td><td>Ultimate</td></tr></table>
        <ul><li>One</li></ul><ol><li>First<li>Second</ol><hr><p>The end, out of sight.</p>)");
    KeepScreenshot("HtmlPage");
    EXPECT_THAT(events, ElementsAre("started", "loaded"));
    for (const char* words : {"Terms & news", "Key Does Space Ultimate", "•", "2.", "The end"}) {
        EXPECT_THAT(view->PlainText(), HasSubstr(words));
    }
    EXPECT_THAT(view->PlainText(), testing::Not(testing::ContainsRegex("Hidden|Scripted|<")));
}

TEST_F(HtmlViewTest, IsClippedAtItsDepthAndScrollsByWheelAndDrag) {
    // Red is 400 CSS pixels or 700 on the screen, and blue 100 or 175. The view shows 500 of these
    // 875, so it opens on red alone and can scroll by 375.
    Show(
        "<body style='margin:0'><div style='height:400px;background:#f00'></div><div "
        "style='height:100px;background:#00f'>");
    EXPECT_THAT(At(500, 101), IsColor("#FF0000"));
    EXPECT_THAT(At(500, 98), IsColor("#161D33"));
    EXPECT_THAT(At(900, 130), IsColor("#FFFF00"));

    // The wheel acts on what is under the pointer, so the pointer is first moved over the page.
    Point(EPointerPhase::Move, {500, 200});
    Shared<Input>().Feed(WheelInput{{0, -99}});
    harness.Frame();
    // The wheel asks for more than there is, and the page stops at its end. Blue then fills the
    // lowest 175, from 100 to 275.
    EXPECT_THAT(At(500, 270), IsColor("#0000FF"));
    EXPECT_THAT(At(500, 280), IsColor("#FF0000"));
    EXPECT_THAT(At(500, 602), IsColor("#161D33"));

    // The page follows the pointer 100 down, which takes the edge between the colours from 275 to
    // 175.
    Point(EPointerPhase::Down, {500, 400});
    Point(EPointerPhase::Move, {500, 300});
    Point(EPointerPhase::Up, {500, 300});
    EXPECT_THAT(At(500, 170), IsColor("#0000FF"));
    EXPECT_THAT(At(500, 180), IsColor("#FF0000"));

    view->SetVisible(false);
    EXPECT_THAT(At(500, 300), IsColor("#161D33"));
}

// The page is 300 CSS pixels of red, then blue, then green: 1575 of the screen's, in a view from 100 to 600. A line is
// 0.15 of the view (75), and a page 0.9 (450). Blue begins 525 below the top, and green 1050.
TEST_F(HtmlViewTest, ArrowsAndPagesScrollItUntilItEndsAndThenMoveTheFocusBesideIt) {
    Show(
        "<body style='margin:0'><div style='height:300px;background:#f00'></div>"
        "<div style='height:300px;background:#00f'></div><div style='height:300px;background:#0f0'></div>");
    UIDriver ui(harness);
    // Reads the name straight from the focused control, so it may be called only once something
    // has the focus; the Tab below sees to that.
    const auto focused = [] { return Shared<UISystem>().Focused()->GetNode()->name; };
    const auto colorsMeetAt = [](float y, const char* above, const char* below) {
        EXPECT_THAT(At(500, y + 3), IsColor(above)) << y;
        EXPECT_THAT(At(500, y - 3), IsColor(below)) << y;
    };
    ui.Key(EKey::Tab);
    ASSERT_EQ(focused(), "Accept");
    EXPECT_THAT(At(500, 103), IsColor("#FF0000"));

    ui.Key(EKey::Down);
    // Before any scrolling, blue would begin at 600 - 525 = 75, just under the view. Scrolling
    // raises that edge by the distance scrolled, so one line puts it at 150 and two at 225.
    colorsMeetAt(75 + 75, "#FF0000", "#0000FF");
    ui.Key(EKey::PadDown);
    colorsMeetAt(75 + 150, "#FF0000", "#0000FF");
    ui.Key(EKey::Up);
    // One line is left above after the Up, far less than a page, so this must stop at the top.
    ui.Key(EKey::PageUp);
    EXPECT_THAT(At(500, 103), IsColor("#FF0000")) << "back at the top";
    ui.Key(EKey::PageDown);
    colorsMeetAt(75 + 450, "#FF0000", "#0000FF");
    EXPECT_EQ(focused(), "Accept") << "the page has the arrows while it can move";

    // A held button repeats: the page scrolls on to its end, and then the focus moves on.
    Shared<Input>().Feed(KeyInput{.key = EKey::PadDown});
    // The end is 1575 - 500 = 1075 down. Green begins at 1050, so it fills the whole view there,
    // which the two samples near its edges confirm.
    harness.Advance(2);
    Shared<Input>().Feed(KeyInput{.key = EKey::PadDown, .down = false});
    harness.Frame();
    EXPECT_THAT(At(500, 103), IsColor("#00FF00"));
    EXPECT_THAT(At(500, 597), IsColor("#00FF00"));
    EXPECT_EQ(focused(), "Reject");

    ui.Key(EKey::Up);
    EXPECT_EQ(focused(), "Reject") << "back up the page scrolls again";
    // One line up from the end at 1075 is 1000, so the edge between blue and green stands at 550.
    colorsMeetAt(600 - 1050 + 1000, "#0000FF", "#00FF00");
}

TEST_F(HtmlViewTest, AScriptSetsTheBodysStyleAndADoubleTapZooms) {
    Show("<body style='margin:0;color:#f00;font-size:100px;line-height:100px'>■");
    EXPECT_THAT(At(180, 500), IsColor("#FF0000"));
    // Setting the body's colour takes effect, while the alert is only written to the log.
    view->RunScript("document.body.style.color='white'; alert(1)");
    harness.Frames(2);  // Drawn again on a worker thread.
    EXPECT_THAT(At(180, 500), IsColor("#FFFFFF"));
    EXPECT_TRUE(harness.Logged("alert(1)"));

    // This point lies just beyond the square's lower right corner, so the panel behind the page
    // shows through. Once the double tap has enlarged the square, it covers the point.
    EXPECT_THAT(At(270, 440), IsColor("#161D33"));
    Tap({600, 300});
    Tap({600, 300});
    EXPECT_THAT(At(270, 440), IsColor("#FFFFFF"));
}

// Painting, images and a new colour lay the page out once; zooming lays it out for each new size.
TEST_F(HtmlViewTest, LaysAPageOutOnceForEachSize) {
    const auto layouts = [this] {
        // Layouts are counted by their log lines, so the test depends on the words "Laid out" at
        // the start of them.
        return std::ranges::count_if(harness.log, [](const auto& line) { return line.text.starts_with("Laid out"); });
    };
    view->LoadUrl(address + "/news/page");
    harness.Frames(6);
    ASSERT_THAT(events, ElementsAre("started", "loaded"));
    const auto paint = [this] {
        // Capturing after each frame makes the page paint, so a layout caused by painting would be
        // counted as well.
        for (int frame = 0; frame < 3; ++frame) {
            harness.Frame();
            Shared<Graphics>().Capture();
        }
    };
    view->RunScript("document.body.style.color='white';");
    paint();
    EXPECT_THAT(At(130, 570), IsColor("#00FF00"));
    EXPECT_EQ(layouts(), 1);

    // The second double tap returns to the first size, and even that is a new layout, so the count
    // goes from 1 to 2 to 3.
    for (const int expected : {2, 3}) {
        Tap({600, 300});
        Tap({600, 300});
        paint();
        EXPECT_EQ(layouts(), expected) << "zoomed in, and out again";
    }
}

TEST_F(HtmlViewTest, TakesPagesImagesAndLinksFromTheWebAlone) {
    view->LoadUrl(address + "/news/page");
    harness.Frames(6);
    // The missing picture and the refused SVG do not fail the page, which still reports that it
    // has loaded.
    EXPECT_THAT(events, ElementsAre("started", "loaded"));
    EXPECT_EQ(view->PlainText(), "Fetched");
    EXPECT_THAT(At(130, 570), IsColor("#00FF00"));
    EXPECT_TRUE(harness.Logged("/news/red.svg\" is an SVG image, which the game does not read: SVG is baked into PNG"));

    const TemporaryFolder folder;
    // The file really exists, so bare background below means that the page did not take it, and
    // not that there was nothing to find. It is tried both as a file URL and as a plain path.
    const std::string file = folder.Write("green.png", kGreenSquare);
    Show("<body style='margin:0'><img src='file://" + file + "'><img src='" + file + "'>");
    EXPECT_THAT(At(130, 570), IsColor("#161D33"));

    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    Show(
        "<style>a {display:block;height:100px}</style><a href='file:///etc/passwd'>a</a><a "
        "href='https://example.com/b'>b</a>");
    // Each link is 100 CSS pixels high, or 175 on the screen. Taps at 30 and 210 below the top
    // therefore fall on the first and the second, and only the web address reaches the opener.
    Tap({110, 570});
    Tap({110, 390});
    EXPECT_THAT(opened, ElementsAre("https://example.com/b"));
}

TEST_F(HtmlViewTest, ReportsErrorsAndFallsSilentWhenHiddenReplacedOrDestroyed) {
    for (const std::string& url : {address + "/gone", std::string("file:///etc/passwd")}) {
        view->LoadUrl(url);
        harness.Frames(5);
    }
    // A reply with an error status goes to httpFailed, while an address that is not of the web
    // goes to failed. Both loads report that they started.
    EXPECT_THAT(events, ElementsAre("started", HasSubstr("http HTTP/1.1 404"), "started", HasSubstr("failed")));

    events.clear();
    // Show replaces this load before a frame has run. One "started" and one "loaded" remain, and
    // the 404 is not reported.
    view->LoadUrl(address + "/gone");
    Show("Second");
    EXPECT_THAT(events, ElementsAre("started", "loaded"));

    // Hiding comes before destroying, because the view cannot be used after the second round. That
    // round also starts its load in a view that is still hidden, and "started" is reported all the
    // same.
    for (const bool destroy : {false, true}) {
        events.clear();
        harness.DelayNextReply("GET", "page", 1);
        view->LoadUrl(address + "/news/page");
        harness.Frames(3);
        // The reply is held back, so the load is still under way at this point. The two seconds
        // that follow give the reply time to come, and it must change nothing.
        destroy ? view->GetNode()->Destroy() : view->SetVisible(false);
        harness.Advance(2);
        EXPECT_THAT(events, ElementsAre("started"));
    }
    EXPECT_EQ(popup->Find("Area")->ChildCount(), 0);
    // The failed loads were told through the view's events and must not be logged as errors too.
    EXPECT_THAT(harness.Errors(), ElementsAre());
}

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    while (times-- > 0) text += piece;
    return text;
}

TEST_F(HtmlViewTest, SurvivesMalformedPagesAndRefusesCostlyOnesWithTheReason) {
    const std::string nested = Repeated("<div>", 60) + "<span>x</span>";
    // The second text is given its length, 35, so that the NUL inside it does not end it. Refusals
    // are matched by their opening words, which name the limit that was passed. In the last case
    // "a" and "b" alone make 60000 words, so passing 100000 means that the white space between
    // them counts too.
    const std::pair<std::string, const char*> cases[] = {
        {"", "loaded"},
        {std::string("<p><b>open <table><td></i>\xff\0<a href", 35), "loaded"},
        {"<style>p{font-size:-9px;width:1e30px;color:#}}@media{</style><p style='display:table-cell'>x<frameset>",
         "loaded"},
        {"<style>div div div span, td:nth-child(2n) {color:red}</style>" + Repeated("<div>", 30) + "<table>" +
             Repeated("<tr>" + Repeated("<td colspan=2>x", 10), 10) + "</table>" + Repeated("<pre>a b\n</pre>", 100),
         "loaded"},
        {Repeated("<div>", 5000), "failed The page cannot be shown: it nests more than 100 deep."},
        {Repeated("<p>Five million bytes. ", 230'000), "failed The page cannot be shown: it is larger than 1024 KB."},
        // Every div is tried for each of the four in the rule, as there is no section to end the search.
        {"<style>section div div div div span{color:red}</style>" + nested,
         "failed The page cannot be shown: its style rule \"section div div div div span\" would take too long"},
        // One part, but each of its classes is tested at every element.
        {"<style>" + Repeated(".a", 2'000) + "{color:red}</style>" + Repeated("<i class=a>x</i>", 3'000),
         "failed The page cannot be shown: its 3004 elements and the"},
        {"<style>li:nth-child(2n) {color:red}</style><ul>" + Repeated("<li>", 10'000),
         "failed The page cannot be shown: its style rule \"li\""},
        {"<table>" + Repeated("<tr><td colspan=100000>x", 100),
         "failed The page cannot be shown: its tables would take"},
        {"<table><tr>" + Repeated("<td rowspan=99999999999999999999>x", 20),
         "failed The page cannot be shown: its tables"},
        {"<pre>" + Repeated("a b\n", 30'000), "failed The page cannot be shown: it holds more than 100000 words"},
    };
    for (const auto& [html, outcome] : cases) {
        Show(html);
        // Shrinks the screen to one pixel and draws again, which the shown page has to survive as
        // well. The size is not set back, so the later pages are loaded at it from the start.
        Screen::SetSize(1, 1);
        Shared<Graphics>().Capture();
        // Only the latest event counts, so a page still at "started" fails the case.
        EXPECT_THAT(events.back(), testing::StartsWith(outcome)) << html.substr(0, 60);
    }
    EXPECT_THAT(harness.Errors(), ElementsAre());
}

// As in the game, where no frame waits for the worker: the page arrives on whichever frame it is ready.
TEST(HtmlPage, ArrivesFromTheWorkerWhileTheFramesGoOn) {
    // With predictable off, a frame does not wait for background work, so a fixed number of
    // frames, as in the tests above, would prove nothing.
    EngineHarness harness{{.predictable = false}};
    const auto await = [&]<class T>(const Task<T>& task) {
        // The limit of 30000 frames, each with a sleep of a millisecond, keeps a task that is
        // never done from holding the test for ever.
        for (int frame = 0; frame < 30'000 && !task.IsDone(); ++frame) {
            harness.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task.Get();
    };
    const auto page = await(HtmlPage::Open(Repeated("<p>Word after word, ", 10'000), {}));
    // Opening only reads the page. There is nothing to draw until LayOut has been given a size, so
    // Marks is null up to then.
    EXPECT_EQ(page->Marks(), nullptr);
    await(HtmlPage::LayOut(page, {400, 300}));
    ASSERT_NE(page->Marks(), nullptr);
    EXPECT_THAT(page->PlainText(), HasSubstr("Word after word,"));
    // Ten thousand paragraphs, one below the other, must be taller than 10000 pixels, so the
    // height shows that the whole page was laid out.
    EXPECT_GT(page->Marks()->size.y, 10'000);
}

}  // namespace
