/*
 * Checks the counting behind the loading overlay: opens and closes may overlap, and the overlay
 * leaves when the count is back at zero. Time is advanced past the fades before visibility is
 * read. The last fixture breaks the overlay's template to see that callers go on without it.
 */
#include "framework/ui/Loading.h"

#include "engine/ui/UIGroup.h"
#include "framework/ui/UILoading.h"
#include "framework/ui/UITest.h"

using namespace Engine;
using Tovrin::Loading;

namespace {

struct Overlay : UITest {
    /// Once any fade has ended.
    bool IsUp() {
        Advance(0.5f);
        return Loading::IsVisible();
    }

    // Inactive ones are included, so a preloaded or hidden overlay is counted too.
    static auto Overlays() { return Scenes::FindAll<Tovrin::UILoading>(ESearch::IncludeInactive); }
};

TEST_F(Overlay, OverlappingOpensShareOneOverlayThatBlocksUntilTheLastClose) {
    int taps = 0;
    const auto button = AddCornerButton([&] { ++taps; });
    Time::SetScale(0);
    Loading::Open();
    Loading::Open();
    Loading::Close();
    EXPECT_TRUE(IsUp());
    ASSERT_EQ(Overlays().size(), 1u);
    EXPECT_EQ(Overlays()[0]->GetComponent<UIGroup>()->Alpha(), 1);
    TapOver(button);
    EXPECT_EQ(taps, 0);

    Loading::Close();
    // The tap goes through right after the last close, before the fade has been given time to end.
    TapOver(button);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(IsUp());
}

TEST_F(Overlay, AForcedCloseClearsTheCountWhichNeverGoesBelowZero) {
    for (int count = 0; count < 3; ++count) Loading::Open();
    Loading::Close(/*force=*/true);
    // If this surplus close took the count to -1, a later open would only reach 0 and show
    // nothing.
    Loading::Close();
    EXPECT_FALSE(IsUp());

    Loading::Open(nullptr, /*isForceLoading=*/true);
    // An ordinary close doesn't end a forced loading; that takes a forced close.
    Loading::Close();
    EXPECT_TRUE(IsUp());
    Loading::Close(/*force=*/true);
    EXPECT_FALSE(IsUp());
}

TEST_F(Overlay, OpeningDuringTheFadeOutBringsItBack) {
    Await(Loading::PreloadAsync());
    EXPECT_EQ(Overlays().size(), 1u);
    EXPECT_FALSE(IsUp());

    Loading::Hold first;
    Advance(0.5f);
    first.Release();
    Frames(3);
    const Loading::Hold second;
    // Releasing a hold twice must count once. Otherwise this call would take away the overlay that
    // the second hold keeps up.
    first.Release();
    EXPECT_TRUE(IsUp());
}

TEST_F(Overlay, ItIsShownAgainInTheNextSceneWhileOpensAreOutstanding) {
    Loading::Open();
    ASSERT_TRUE(IsUp());
    LoadScene("Views");
    // The overlay went with the old scene but its open still counts. Preloading doesn't create a
    // new one in that situation; the next open does.
    Await(Loading::PreloadAsync());
    EXPECT_TRUE(Overlays().empty());

    Loading::Open();
    // The count goes from 1 to 2 and back to 1, so the open from the previous scene alone keeps
    // the overlay up.
    Loading::Close();
    ASSERT_TRUE(IsUp());
    EXPECT_EQ(Overlays()[0]->GetComponent<UIGroup>()->Alpha(), 1);
    Loading::Close();
    EXPECT_FALSE(IsUp());
}

struct BrokenOverlay : FrameworkTest {
    // A lone brace isn't valid JSON, so the overlay's template can't be loaded.
    BrokenOverlay() : FrameworkTest(Files{{"templates/Common/Loading.json", "{"}}) {}
};

TEST_F(BrokenOverlay, IsLoggedAndHoldsNothingUp) {
    Loading::Open();
    Loading::Close();
    Advance(0.5f);
    EXPECT_TRUE(Logged("template was not found at Common/Loading"));
    EXPECT_FALSE(Loading::IsVisible());
}

}  // namespace
