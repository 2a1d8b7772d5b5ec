/*
 * Pins down edge cases of the small value helpers: rotations and angles, number conversions,
 * random ranges, text, enum names and UTC times. The tests share no state and need no engine
 * harness, so each can be read and changed alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Utc.h"

using namespace Engine;

namespace {

enum class EFruit { Apple, sfx_Pear, Plum = 40 };

}  // namespace

TEST(Math, PositiveYawTurnsForwardToTheRight) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    // A positive pitch turns forward to point down, and below, an angle to the left counts as
    // negative.
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3f);
}

TEST(Math, EulerAnglesReadBackWithinAFullTurn) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, -20, 30}, {10, 340, 30}}, {{-45, 370, 0}, {315, 10, 0}}, {{90, 50, 0}, {90, 50, 0}}, {kZero, kZero}};
    // The distance is between plain degrees, so a zero that was read back as 359.99 would fail.
    for (const auto& [given, read] : cases) EXPECT_LT(glm::distance(EulerAngles(Euler(given)), read), 0.05f);
}

TEST(Math, DegenerateDirectionsStayFinite) {
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), kZero);
    EXPECT_EQ(LookRotation(kZero), Quaternion());
    // Looking along the up axis leaves no sideways direction in the cross product of the two, yet
    // the result must still point up.
    EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    EXPECT_EQ(Angle(kZero, -kOne), 0);
}

TEST(Math, ConversionsSaturate) {
    EXPECT_EQ(RoundToInt(3.4e38f), INT32_MAX);
    EXPECT_EQ(FloorToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    // A half goes to the even neighbour here, where std::round would give 3.
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST(Random, IntegersExcludeTheTop) {
    RandomStream stream(3);
    std::set<int> seen;
    // The fixed seed makes the 200 draws the same on each run.
    for (int draw = 0; draw < 200; ++draw) seen.insert(stream.Range(-1, 2));
    EXPECT_EQ(seen, std::set({-1, 0, 1}));
    EXPECT_EQ(stream.Range(5, 5), 5);
}

TEST(Text, CutsByCodePointsAndParsesWholeNumbersOnly) {
    // Five code points are kept, though the turtle alone takes four bytes of UTF-8.
    EXPECT_EQ(Text::Left("żółw🐢s", 5), "żółw🐢");
    EXPECT_EQ(Text::ParseFloat(" +1.5 "), 1.5f);
    for (const char* bad : {"", "1,5", "1.5x", "nan", "+-1"}) EXPECT_FALSE(Text::ParseFloat(bad)) << bad;
    EXPECT_FALSE(Text::ParseInt("2147483648"));
    EXPECT_EQ(Text::PercentEncode("a/../ż?"), "a%2F..%2F%C5%BC%3F");
    // "%zz" is not hexadecimal and "%4" is too short, so both stay as they are.
    EXPECT_EQ(Text::PercentDecode("%41%zz%4"), "A%zz%4");
}

TEST(Enum, NamesComeFromTheCompiler) {
    EXPECT_EQ(EnumName(EFruit::sfx_Pear), "sfx_Pear");
    EXPECT_EQ(EnumName(static_cast<EFruit>(5)), "5");
    EXPECT_EQ(ParseEnum<EFruit>("apple"), EFruit::Apple);
    // Plum is found across the gap from 2 to 39, and nothing is listed for the values in it.
    EXPECT_EQ(EnumValues<EFruit>(), std::vector({EFruit::Apple, EFruit::sfx_Pear, EFruit::Plum}));
}

TEST(Utc, ReadsTheFormsThatBackendsWrite) {
    // Digits past the milliseconds are cut off. 01:00 at +02:30 is 22:30 UTC on the day before,
    // the 28th of February in 2026.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-01", "2026-03-01T00:00:00.000Z"},
        {"2026-03-01T09:30:05.1234567Z", "2026-03-01T09:30:05.123Z"},
        {"2026-03-01T01:00:00+02:30", "2026-02-28T22:30:00.000Z"},
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(FormatIso8601(ParseIso8601(text).value()), read);
    for (const char* bad : {"", "2026-02-30", "2026-03-01T25:00", "2026-03-01T09:30:00Zx"}) {
        EXPECT_FALSE(ParseIso8601(bad)) << bad;
    }
}
