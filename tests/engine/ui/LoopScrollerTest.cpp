/*
 * Runs a scroller over cells that show nothing but their own number, so the texts on the screen
 * tell which cells are in view. NumberedCells is the source that the scroller asks for cells, and
 * Carousel joins the two on one node before each of its tests.
 */
#include "engine/ui/LoopScroller.h"

#include "UIFixture.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class NumberedCells : public Component, public CellSource {
public:
    int CellCount() const override { return count; }
    float CellWidth(int) const override { return 400; }
    Ref<Node> CellAt(LoopScroller& scroller, int index) override {
        // The inactive child serves as the pattern. The text is set on every call, because a cell
        // taken again still carries its former number.
        const Ref<Node> cell = scroller.TakeCell(GetNode()->Find("Cell"));
        cell->GetComponent<Label>()->SetText(std::to_string(index));
        return cell;
    }

    int count = 3;
};

ENGINE_COMPONENT(NumberedCells);

class Carousel : public testing::Test, public UIFixture {
protected:
    Carousel()
        : UIFixture(R"("Strip": {"Rect": {"size": [400, 200]}, "LoopScroller": {}, "NumberedCells": {},
                        "children": {"Cell": {"active": false, "Label": {}}}})") {
        scroller->SetSource(Get<CellSource>("Strip"));
    }

    // Set once the UIFixture base has built the strip, and before the constructor's body uses it.
    Ref<LoopScroller> scroller = Get<LoopScroller>("Strip");
};

}  // namespace

TEST_F(Carousel, RunsForwardRoundTheRingOnTwoRecycledCells) {
    // Two cells are the tight case: the same cell is then the neighbour on both sides, and the
    // jump must still run forward.
    for (const int count : {3, 2}) {
        Get<NumberedCells>("Strip")->count = count;
        scroller->Reload();
        for (int step = 1; step <= 7; ++step) {
            const std::string from = std::to_string((step - 1) % count);
            const std::string to = std::to_string(step % count);
            scroller->JumpTo(step % count, EEase::Linear, 0.2f);
            harness.Advance(0.1f);
            // Halfway through, the cell being left must stand to the left of the next one, also on
            // the wrap from the last to 0.
            EXPECT_LT(ui.CenterOf(from).x, ui.CenterOf(to).x);
            harness.Advance(0.2f);
            EXPECT_THAT(ui.Texts(), ElementsAre(to));
        }
    }
    EXPECT_EQ(scroller->Container()->ChildCount(), 2);
}

TEST_F(Carousel, ADragEndsTheJumpAndSettlesOnTheNeighbour) {
    std::vector<int> heard;
    scroller->snapped.Add([&](int index) { heard.push_back(index); });
    // Far too long to end by itself, so the -1 can only come from the drag cutting it short.
    scroller->JumpTo(1, EEase::Linear, 100, [&] { heard.push_back(-1); });
    ui.Drag(ui.CenterOf("Strip"), ui.CenterOf("Strip") + Vector2(100, 0));
    harness.Advance(0.5f);
    // A pull to the right brings in the cell before 0, which on a ring of three is 2.
    EXPECT_THAT(heard, ElementsAre(-1, 2));
    EXPECT_THAT(ui.Texts(), ElementsAre("2"));
}

TEST_F(Carousel, AnEmptyListShowsNothingAndStillAnswersAJump) {
    Get<NumberedCells>("Strip")->count = 0;
    scroller->Reload();
    bool done = false;
    scroller->JumpTo(2, EEase::Linear, 0.1f, [&] { done = true; });
    ui.Drag(ui.CenterOf("Strip"), Vector2(0));
    // There is no cell to reach, but a caller that waits for the callback must still hear from it.
    EXPECT_TRUE(done);
    EXPECT_TRUE(ui.Texts().empty());
}

TEST(StraightScroller, StopsAtBothEnds) {
    UIFixture f(R"("Strip": {"Rect": {"size": [400, 200]}, "LoopScroller": {"loop": false}, "NumberedCells": {},
                   "children": {"Cell": {"active": false, "Label": {}}}})");
    f.Get<LoopScroller>("Strip")->SetSource(f.Get<CellSource>("Strip"));
    // The first pull goes back from cell 0 and the second far beyond the last cell. Without the
    // loop both must come to rest on an end.
    for (const auto& [distance, shown] : {std::pair(600, "0"), {-5000, "2"}}) {
        f.ui.Drag(f.ui.CenterOf("Strip"), f.ui.CenterOf("Strip") + Vector2(distance, 0));
        f.harness.Advance(0.5f);
        EXPECT_THAT(f.ui.Texts(), ElementsAre(shown));
    }
}
