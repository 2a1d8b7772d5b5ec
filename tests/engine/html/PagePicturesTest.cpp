/*
 * Serves made-up PNGs from an HTTP server on its own thread, loads a page that names them, and
 * runs frames until the view reports it loaded. Show then keeps a capture of the settled screen.
 * The tests read that capture, the shared decoder's count and the errors the harness collected.
 */
#include <httplib.h>

#include <thread>

#include "engine/html/HtmlView.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureDecoder.h"
#include "engine/ui/Rect.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/PictureFiles.h"

namespace {

using namespace Engine;
using testing::HasSubstr;

/// A page over the whole screen, and a site that serves one picture under many names and three of the largest size.
class PagePictures : public testing::Test {
protected:
    PagePictures() {
        Screen::SetSize(400, 200);
        view = Node::Create("Web")->AddComponent<HtmlView>();
        view->loaded.Add([this](const std::string&) { loaded = true; });
        view->ShowOver(*Rect::Of(EngineHarness::Spawn("Page")->Find("Area")));
        view->SetVisible(true);

        const std::string red = PictureFiles::Png(PictureFiles::Plain(40, 40, 0xFF0000FF));
        site.Get(R"(/same/\d+\.png)", [red](const auto&, httplib::Response& out) { out.body = red; });
        // The number in the name is taken off the height, so the three headers differ in their
        // bytes and can't pass for one picture.
        site.Get(R"(/large/(\d+)\.png)", [](const httplib::Request& in, httplib::Response& out) {
            out.body = PictureFiles::PngHeader(8192, 8192 - std::stoi(in.matches[1]));
        });
        address = "http://127.0.0.1:" + std::to_string(site.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so the address is known by then. The wait
        // makes sure that stop() finds a server that is running.
        serving = std::thread([this] { site.listen_after_bind(); });
        while (!site.is_running()) std::this_thread::yield();
    }
    ~PagePictures() override {
        // Stopping makes listen_after_bind return, without which join would wait for good.
        site.stop();
        serving.join();
    }

    // Relative names resolve against the address with its slash. Nothing resets `loaded`, so a
    // second call in one test would not wait.
    void Show(const std::string& body) {
        view->LoadHtml("<body style='margin:0'>" + body, address + "/");
        for (int frame = 0; frame < 600 && !loaded; ++frame) harness.Frame();
        ASSERT_TRUE(loaded);
        screen = Shared<Graphics>().CaptureSettled();
    }

    httplib::Server site;
    std::thread serving;
    std::string address;
    EngineHarness harness{{.assets = {{"templates/Page.json", R"({"Canvas": {"referenceSize": [400, 200]},
        "children": {"Area": {"Rect": {"anchor": "bottom-left", "size": [400, 200]}}}})"}}}};
    Ref<HtmlView> view;
    bool loaded = false;
    Pixels screen;
};

TEST_F(PagePictures, OnePictureUnderSixAddressesIsDecodedOnce) {
    std::string images;
    for (int index = 0; index < 6; ++index) images += fmt::format("<img src='same/{}.png'>", index);
    Show(images);
    EXPECT_THAT(ColorAt(screen, {10, 190}), IsColor("#FF0000"));
    EXPECT_EQ(Shared<PictureDecoder>().DecodeCount(), 1);
    EXPECT_THAT(harness.Errors(), testing::IsEmpty());
}

TEST_F(PagePictures, APagesPicturesTogetherKeepToABudget) {
    // 8192 x 8192 and 8192 x 8191 come to 134209536 pixels, 8192 short of the budget. The third
    // large picture no longer fits, but the red one, with 1600, does.
    Show("<img src='large/0.png'><img src='large/1.png'><img src='large/2.png'><img src='same/0.png'>");
    const auto refusals = std::ranges::count_if(harness.Errors(), [](const std::string& error) {
        return error.find("is past the 134217728 pixels that a page's pictures may have together") != std::string::npos;
    });
    EXPECT_EQ(refusals, 1);
    EXPECT_THAT(harness.Errors(), testing::Contains(HasSubstr("/large/2.png\" is past")));
}

}  // namespace
