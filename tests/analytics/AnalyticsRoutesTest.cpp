/*
 * Checks how analytics turns request addresses into route templates, so that a report names the
 * route and not the record. The first test uses the real route table, the second a handful of
 * made-up templates that compete for the same address.
 */
#include "analytics/core/AnalyticsRoutes.h"

#include <gtest/gtest.h>

#include "backend/api/APIDefines.h"

namespace Lumbrix::Analytics {
namespace {

TEST(AnalyticsRoutes, AddressesBecomeTemplatesWithoutTheirIdentifiers) {
    const AnalyticsRoutes routes(APIDefines::AllRoutes);
    EXPECT_EQ(routes.Count(), 40);

    const std::string base = "https://api.test/v1/";
    // Case, doubled or trailing slashes, blanks around a segment, the query and the fragment do
    // not affect the match: "?x=1/2" is cut off before its slash could count as a segment. The
    // fixed "maps/progress" beats "maps/{id}".
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"HTTPS://API.TEST/V1/Battles/Sessions/abc?x=1/2", "battles/sessions/{id}"},
        {base + "maps/progress", "maps/progress"},
        {base + "maps/12", "maps/{id}"},
        {base + "/news/ 42 /read/#top", "news/{id}/read"},
        {base + "shop-packages?page=1&limit=999&tabId=3", "shop-packages"},
        {base + "maps/12/unknown", std::nullopt},
        {"https://other.test/v1/maps", std::nullopt},
        {base, std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [url, expected] : cases) EXPECT_EQ(routes.Match(url, base), expected) << url;
}

TEST(AnalyticsRoutes, OnlyNumberedBracesCountAsPlaceholders) {
    constexpr std::string_view kTemplates[] = {"{0}/{1}", "", "a/{12}", "{0}/b", "items/{id}", "x/{}"};
    const AnalyticsRoutes routes(kTemplates);

    EXPECT_EQ(routes.Match("h/a/b", "h/"), "a/{id}");  // The earlier of two equals.
    EXPECT_EQ(routes.Match("h/items/b", "h/"), "items/{id}");
    // "x/y" would fit "x/{}" if empty braces took any value; they do not, so the all-placeholder
    // template answers.
    EXPECT_EQ(routes.Match("h/x/y", "h/"), "{id}/{id}");
}

}  // namespace
}  // namespace Lumbrix::Analytics
