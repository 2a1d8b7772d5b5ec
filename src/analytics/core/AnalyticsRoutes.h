// Turns a request's address back into its route template ("battles/sessions/{id}"), so that identifiers never reach
// analytics and the failures of one route are counted together.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumbrix::Analytics {

class AnalyticsRoutes {
public:
    using Path = std::vector<std::string_view>;

    class Route {
    public:
        /// "{0}" and its like stand for any one segment. A template without segments gives none.
        static std::optional<Route> Parse(std::string_view routeTemplate);

        const std::string& Canonical() const { return canonical; }
        int Placeholders() const { return placeholders; }
        bool Matches(const Path& path) const;

    private:
        std::vector<std::string> segments;
        std::string canonical;
        int placeholders = 0;
    };

    AnalyticsRoutes() = default;
    /// Of templates that come to the same route the first is kept.
    explicit AnalyticsRoutes(std::span<const std::string_view> templates);

    int Count() const { return static_cast<int>(routes.size()); }

    /// The fewest placeholders win, so "maps/progress" beats "maps/{id}"; among equals, the earliest route.
    std::optional<std::string> Match(std::string_view url, std::string_view baseUrl) const;

private:
    static std::string_view StripQuery(std::string_view value);
    static Path Split(std::string_view path);
    static bool IsPlaceholder(std::string_view segment);

    std::vector<Route> routes;
};

}  // namespace Lumbrix::Analytics
