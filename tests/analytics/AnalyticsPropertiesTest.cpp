/*
 * Checks the rules that event data must meet before it is recorded: the form of names, the
 * conversion and trimming of values, the limit on entries, and the layout of event identifiers.
 * Values pass through Sanitize one at a time, so a dropped value shows as an empty map. Fixed
 * random bytes make the identifiers predictable.
 */
#include "analytics/core/AnalyticsProperties.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CoreTestSupport.h"
#include "analytics/core/Uuid7.h"
#include "analytics/driver/Analytics.h"

namespace Lumbrix::Analytics::Testing {
namespace {

using namespace std::literals;

// Exists to show that an enum value is stored under its name, not its number.
enum class EFlavour { Sour };

std::string Repeat(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(AnalyticsProperties, NamesAreLowerSnakeCase) {
    for (const auto& name : {"battle_end"s, "a1"s, Repeat("a", 64)}) {
        EXPECT_TRUE(AnalyticsProperties::IsValidEventName(name)) << name;
    }
    for (const auto& name : {""s, "Battle_end"s, "battle-end"s, "1st_try"s, "_a"s, "a b"s, "é"s, Repeat("a", 65)}) {
        EXPECT_FALSE(AnalyticsProperties::IsValidName(name)) << name;
    }
    EXPECT_TRUE(AnalyticsProperties::IsValidName("a"));
    // Both kinds of name may have up to 64 characters, but an event name needs at least two.
    EXPECT_FALSE(AnalyticsProperties::IsValidEventName("a"));
}

TEST(AnalyticsProperties, ValuesAreConvertedOrDropped) {
    // A default-constructed storage marks the rows whose value must be dropped.
    const PropertyValue::Storage dropped;
    // Text is cut at 256 characters, not bytes: 語 takes three bytes, so its row keeps 768. Invalid
    // UTF-8 gets one replacement character per bad byte here. Unsigned values pass up to
    // INT64_MAX; 1 << 63 is one more and is dropped, not wrapped to a negative.
    const std::pair<PropertyValue, PropertyValue::Storage> cases[] = {
        {"text", "text"s},
        {'c', "c"s},
        {EFlavour::Sour, "Sour"s},
        {true, true},
        {std::int8_t{-8}, std::int64_t{-8}},
        {std::uint8_t{200}, std::int64_t{200}},
        {std::uint32_t{4'000'000'000}, std::int64_t{4'000'000'000}},
        {std::uint64_t{INT64_MAX}, std::int64_t{INT64_MAX}},
        {std::optional(3), std::int64_t{3}},
        {0.25f, 0.25},
        {1.5L, 1.5},
        {Repeat("x", 300), Repeat("x", 256)},
        {Repeat("語", 300), Repeat("語", 256)},
        {"a\xFF"
         "b\xE8\xAA",
         "a\uFFFDb\uFFFD\uFFFD"s},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"s},  // Half a surrogate pair.
        {std::uint64_t{1} << 63, dropped},
        {NAN, dropped},
        {-HUGE_VAL, dropped},
        {nullptr, dropped},
        {static_cast<const char*>(nullptr), dropped},
        {std::optional<std::string>(), dropped},
        {std::vector{1, 2}, dropped},
        {At("10:00:00"), dropped},
    };
    for (int row = 0; const auto& [source, expected] : cases) {
        SCOPED_TRACE(row++);
        const PropertyMap result = AnalyticsProperties::Sanitize({{"key", source}});
        ASSERT_EQ(result.empty(), expected == dropped);
        if (!result.empty()) EXPECT_EQ(result.at("key").Stored(), expected);
    }
}

TEST(AnalyticsProperties, KeepsTheFirst32UsableEntriesInKeyOrder) {
    PropertyMap source{{"Bad", 1}, {"a_null", nullptr}};  // Both sort first and must not use up a place.
    // Forty usable entries, k10 to k49, of which the first 32 end at k41.
    for (int i = 49; i >= 10; --i) source["k" + std::to_string(i)] = i;

    const PropertyMap result = AnalyticsProperties::Sanitize(source);
    ASSERT_EQ(result.size(), 32u);
    EXPECT_EQ(result.begin()->first, "k10");
    EXPECT_EQ(result.rbegin()->first, "k41");
}

TEST(Uuid7, HoldsTheTimeThenVersionVariantAndRandomBits) {
    FixedRandom ones(0, 0xFF);
    FixedRandom zeros(0, 0x00);
    // With all bits set, the version digit is still 7 and the variant still starts with binary 10,
    // so ff becomes bf; with none set, 00 becomes 80.
    EXPECT_EQ(Uuid7::New(UtcTime{0x0123456789ABms}, ones), "01234567-89ab-7fff-bfff-ffffffffffff");
    EXPECT_EQ(Uuid7::New(UtcTime{1ms}, zeros), "00000000-0001-7000-8000-000000000000");
    // A time before 1970 is held at zero, since the field has no sign.
    EXPECT_EQ(Uuid7::New(UtcTime{-5s}, zeros), "00000000-0000-7000-8000-000000000000");
}

}  // namespace
}  // namespace Lumbrix::Analytics::Testing
