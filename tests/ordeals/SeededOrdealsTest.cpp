/// A few short runs for the sanitizers to watch; DAWNWAY_WHOLE makes them many and long.
#include <gtest/gtest.h>

#include "support/game/ordeal/Ordeal.h"
#include "support/game/ordeal/SeededOrdeals.h"

namespace {

class Seeded : public testing::TestWithParam<int> {};

TEST_P(Seeded, RandomInputBreaksNothing) {
    EXPECT_NO_THROW(RunRandomOrdeal(GetParam(), RunsWholeOrdeal() ? 300 : 60));
}

TEST_P(Seeded, MutatedRepliesBreakNothing) {
    EXPECT_NO_THROW(RunMutatedOrdeal(GetParam(), RunsWholeOrdeal() ? 100 : 0));
}

INSTANTIATE_TEST_SUITE_P(Ordeal, Seeded, testing::Range(2, RunsWholeOrdeal() ? 22 : 4));

}  // namespace
