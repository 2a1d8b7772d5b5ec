/*
 * Runs the text helpers on tables of inputs and expected strings, chosen mostly at the edges of
 * each rule.
 */
#include <climits>

#include "framework/FrameworkTest.h"
#include "framework/services/BuildStamp.h"
#include "framework/services/StringUtil.h"
#include "framework/services/Utils.h"

using namespace StringUtil;

namespace {

template <class In>
using Cases = std::initializer_list<std::pair<In, std::string_view>>;

TEST(Utilities, Ordinals) {
    // 11, 13 and 112 take "th" in spite of their last digit, while 21 goes by it again. Ranks
    // below 1 have no ordinal and give a dash.
    for (const auto& [rank, text] : Cases<int>{{-3, "-"},
                                               {0, "-"},
                                               {1, "1st"},
                                               {2, "2nd"},
                                               {3, "3rd"},
                                               {4, "4th"},
                                               {11, "11th"},
                                               {13, "13th"},
                                               {21, "21st"},
                                               {112, "112th"}}) {
        EXPECT_EQ(GetRankOrdinal(rank), text);
    }
}

TEST(Utilities, Numbers) {
    // The smallest int has no positive counterpart, so dropping its sign by negating it as an int
    // would overflow.
    for (const auto& [number, text] :
         Cases<int>{{0, "0"}, {999, "999"}, {-100, "-100"}, {1234567, "1,234,567"}, {INT_MIN, "-2,147,483,648"}}) {
        EXPECT_EQ(FormatNumberWithComma(number), text);
    }
    // 0.125 is exact in binary and its tie rounds away from zero. 999.999 carries into a fourth
    // digit and so gains a comma, and -0.001 rounds to zero and loses its sign.
    for (const auto& [number, text] : Cases<float>{
             {1234.5f, "1,234.50"}, {0.125f, "0.13"}, {999.999f, "1,000.00"}, {-0.001f, "0.00"}, {-4.99f, "-4.99"}}) {
        EXPECT_EQ(FormatNumberWithComma(number), text);
    }
    // 754 is 12 * 60 + 34. Minutes do not turn into hours, so 6000 s reads "100:00", and negative
    // times count as zero.
    for (const auto& [seconds, text] :
         Cases<int>{{-1, "00:00"}, {5, "00:05"}, {60, "01:00"}, {754, "12:34"}, {6000, "100:00"}}) {
        EXPECT_EQ(Utils::BeautifyTimer(seconds), text);
    }
}

TEST(Utilities, FileNamesInAddresses) {
    // The query has to go first, since its own slash and dot would mislead the search for the
    // name. Then only the last extension is cut: "b.c.png" gives "b.c". Text without a scheme is
    // returned whole.
    for (const auto& [url, id] : Cases<std::string_view>{{"https://cdn.example/a/b.c.png?x=/y.z#f", "b.c"},
                                                         {"http://cdn.example/pic", "pic"},
                                                         {"https://cdn.example", ""},
                                                         {"Icon/Skills/CBT-01.2", "Icon/Skills/CBT-01.2"},
                                                         {"", ""}}) {
        EXPECT_EQ(GetIdFromURL(url), id);
    }
}

TEST(Utilities, DeepLinks) {
    EngineHarness harness;
    // The last a wins, %2F is decoded, and an empty value is kept. "bare" has no equals sign and
    // "b=c=d" has two, so both are left out, as is everything after the hash.
    EXPECT_EQ(ParseDeepLinkUrl("lumbrixdawnway://shop?a=1&id=x%2Fy&bare&b=c=d&a=2&e=#a=3"),
              (Query{{"a", "2"}, {"id", "x/y"}, {"e", ""}}));
    EXPECT_EQ(ParseDeepLinkUrl("lumbrixdawnway://shop"), Query{});
    // A colon alone does not make a link. The result is empty here, unlike the valid link above,
    // which has a query without entries.
    EXPECT_FALSE(ParseDeepLinkUrl("shop?a=b:c"));
    EXPECT_TRUE(harness.Logged("Invalid Deep Link URL format: "));
}

TEST(Utilities, BuildFlavours) {
    // The first flag outranks the second.
    EXPECT_EQ(BuildStamp::FlavourOf(true, true), "EDITOR");
    EXPECT_EQ(BuildStamp::FlavourOf(false, true), "DEV");
    EXPECT_EQ(BuildStamp::FlavourOf(false, false), "REL");
}

}  // namespace
