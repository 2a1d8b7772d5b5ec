/*
 * Loads pictures from assets and from a local HTTP server into an ImageLazyLoader and checks what
 * is shown, cached, logged and called back. The pictures are squares of different sizes, so the
 * side of the sprite on show tells which load won. The server runs on its own thread for the
 * length of a test, and the fixture starts it before it spawns the loader.
 */
#include "framework/ui/ImageLazyLoader.h"

#include <thread>

#include <httplib.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "framework/ui/UITest.h"
#include "support/engine/TestPictures.h"

using namespace Engine;
using Tovrin::ImageLazyLoader;
using enum ImageLazyLoader::LoadType;

namespace {

std::string Square(int side) {
    return PlainPng(side, side, 0x000000FF);
}

struct LazyImage : UITest {
    LazyImage()
        : UITest({{"images/Small.png", Square(8)},
                  {"images/Large.png", Square(32)},
                  {"templates/Picture.json", R"({"Rect": {"size": 100}, "ImageLazyLoader": {"assetPath": "Small"}})"},
                  {"templates/Waiting.json",
                   R"({"ImageLazyLoader": {"loading": "Spinner"}, "children": {"Spinner": {"active": false}}})"}}) {
        // The number in the path is the side of the picture: /a/48.png and /b/48.png both return a
        // square of 48. The directory is free, so that tests can have different addresses with the
        // same file name.
        web.Get(R"(/\w+/(\d+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
            ++downloads;
            response.set_content(Square(std::stoi(request.matches[1])), "image/png");
        });
        // The reply succeeds and claims to be an image, so a load of it can fail only over its
        // content.
        web.Get("/text.png",
                [](const auto&, httplib::Response& response) { response.set_content("text", "image/png"); });
        // A connection is closed after one reply, so no idle one keeps the server's threads busy
        // when the fixture stops it.
        web.set_keep_alive_max_count(1);
        // The system picks a free port. Binding comes before the thread starts, so the address is
        // already known here.
        host = fmt::format("http://127.0.0.1:{}", web.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { web.listen_after_bind(); });
        while (!web.is_running()) std::this_thread::yield();

        // The template's own picture, Small, starts to load on its own. Half a second lets it
        // arrive and finish its fade, so tests begin with a square of 8 on show.
        loader = SpawnAs<ImageLazyLoader>("Picture", screenRoot);
        Advance(0.5f);
    }

    ~LazyImage() override {
        // The thread sits in the listening call until the server is stopped, so joining first
        // would wait forever. Leaving it unjoined would end the program when the member is
        // destroyed.
        web.stop();
        serving.join();
    }

    /// The side of the square on show; 0 for none.
    float Shown() const { return loader->Image()->IsEnabled() ? loader->Image()->GetSprite()->Size().x : 0; }

    httplib::Server web;
    std::thread serving;
    std::string host;
    // Atomic because the server's threads count while the test's thread reads.
    std::atomic<int> downloads = 0;
    Ref<ImageLazyLoader> loader;
};

TEST_F(LazyImage, ADownloadFadesInWhileTheGameIsPaused) {
    Time::SetScale(0);
    int callbacks = 0;
    const auto loading =
        loader->Load(host + "/a/48.png", External, {.isSetNativeSize = true, .callback = [&] { ++callbacks; }});
    // The earlier picture is hidden as soon as the new load starts, not when it ends.
    EXPECT_EQ(Shown(), 0);
    Await(loading);
    EXPECT_EQ(Shown(), 48);
    EXPECT_EQ(loader->Image()->GetRect()->Width(), 48);
    EXPECT_EQ(callbacks, 1);
    // The load counts as done, callback included, before the fade is over. The fade then finishes
    // although the time scale is 0.
    EXPECT_LT(loader->Image()->Alpha(), 0.5f);
    Advance(0.25f);
    EXPECT_EQ(loader->Image()->Alpha(), 1);
}

TEST_F(LazyImage, AFadeThatIsCutShortLeavesThePictureOpaque) {
    Await(loader->Load("Large"));
    loader->GetNode()->SetActive(false);
    EXPECT_EQ(loader->Image()->Alpha(), 1);
}

TEST_F(LazyImage, OnlyTheLatestLoadShows) {
    // The first request is held back so that its reply comes after both later loads. It must then
    // be dropped with a log entry and not replace the newer picture.
    DelayNextReply("GET", "48.png", 1);
    loader->Load(host + "/a/48.png", External).Forget();
    loader->Load("Large").Forget();
    // Small is the configured picture, but other loads have begun since it was shown, so this one
    // must not be skipped.
    loader->Load("Small").Forget();
    Advance(2);
    EXPECT_EQ(Shown(), 8);
    EXPECT_TRUE(Logged("[LoadFromExternal] Cancel loading image at [" + host + "/a/48.png]"));

    loader->Load(host + "/a/16.png", External).Forget();
    // The loader goes away while its download is under way. The second that follows gives the
    // reply time to arrive with no loader left.
    loader->GetNode()->Destroy();
    Advance(1);
}

TEST_F(LazyImage, TheConfiguredPictureIsSkippedOnlyWhileItIsOnShow) {
    Await(loader->Load("Small"));
    EXPECT_EQ(loader->Image()->Alpha(), 1) << "no second fade";

    // Once something else has been loaded in between, asking for the configured picture has to
    // bring it back.
    for (const char* between : {"Large", ""}) {
        Await(loader->Load(between));
        Await(loader->Load("Small"));
        EXPECT_EQ(Shown(), 8) << between;
    }
}

TEST_F(LazyImage, TheCacheGoesByFileName) {
    Await(loader->Load(host + "/a/48.png", External, {.isUseCache = true}));
    // The other directory makes no difference: 48.png is in the cache, so the task is finished on
    // return and the download count stays at 1. Without isUseCache the next load goes to the
    // server again.
    EXPECT_TRUE(loader->Load(host + "/b/48.png", External, {.isUseCache = true}).IsDone());
    EXPECT_EQ(downloads, 1);
    Await(loader->Load(host + "/a/48.png", External));
    EXPECT_EQ(downloads, 2);
}

TEST_F(LazyImage, AFailureHidesTheImageAndRunsNoCallback) {
    const ImageLazyLoader::Options options{.callback = [] { ADD_FAILURE(); }};
    // These are an address the server doesn't know, a reply that isn't a picture, and a file that
    // exists but isn't reached over HTTP.
    for (const std::string& url :
         {host + "/absent", host + "/text.png", "file://" + Assets::Find("images", "Small")->path}) {
        Await(loader->Load(url, External, options));
        EXPECT_EQ(Shown(), 0);
        EXPECT_TRUE(Logged("[LoadFromExternal] Loading image at [" + url + "] not found!"));
    }
    Await(loader->Load("Absent", Internal, options));
    EXPECT_TRUE(Logged("Loading Sprite at [Absent] not found!"));
}

TEST_F(LazyImage, TheSpinnerServesOneLoad) {
    loader = SpawnAs<ImageLazyLoader>("Waiting", screenRoot);
    const Ref<Node> spinner = loader->GetNode()->Find("Spinner");
    const auto loading = loader->Load("Absent");
    EXPECT_TRUE(spinner->IsSwitchedOn());
    Await(loading);
    // The spinner is part of the template and came from no pool. Releasing it after the load
    // therefore logs the message below and destroys the node, so a later load has no spinner.
    EXPECT_FALSE(spinner);
    EXPECT_TRUE(Logged("Tried to release object not in pool: Spinner"));
}

}  // namespace
