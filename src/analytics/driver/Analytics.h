/// The game's one door to analytics. Every operation is safe at any time: it does nothing while the player has opted
/// out or analytics failed to start, and it never throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analytics/core/PropertyValue.h"
#include "engine/core/Enum.h"

namespace Lumbrix::Analytics {

class AnalyticsCore;

template <class E>
struct EnumValueName {
    static std::string Of(E value) { return Engine::EnumName(value); }
};

}  // namespace Lumbrix::Analytics

class Analytics {
public:
    using PropertyMap = Lumbrix::Analytics::PropertyMap;
    using PropertyValue = Lumbrix::Analytics::PropertyValue;

    /// A start-up hook, for before the first scene: restores the queue, starts a session and creates the runner.
    static void Bootstrap();
    /// Null while analytics is not running.
    static Lumbrix::Analytics::AnalyticsCore* Core();

    /// The player's choice, which survives a sign-out. Opting out deletes what has not been sent.
    static bool Enabled();
    static void SetEnabled(bool value);

    /// `Track("shop_open", {{"tab", code}})`. Names and keys are lower_snake_case; anything else is dropped.
    static void Track(std::string_view eventName, const PropertyMap& properties = {});
    static void TrackScreen(std::string_view screen);
    /// `request` is a route template, or empty; `status` is 0 without a reply.
    static void TrackError(std::optional<std::string_view> code, std::optional<std::string_view> context,
                           std::optional<std::string_view> request, std::int64_t status);

    /// Also opens the marker by which the next run reports this battle as abandoned, unless `CloseBattle` comes first.
    static void TrackBattleStart(const PropertyValue& stageId, std::string_view mode, const PropertyValue& difficulty);
    /// Keeps the marker current; meant for every battle second.
    static void UpdateBattle(const PropertyValue& stageId, std::string_view mode, int durationSeconds, int waves,
                             int kills);
    static void CloseBattle();

    /// Sends one batch now, even during a back-off.
    static void FlushNow();
    /// Drops the previous player's events and starts a new session.
    static void OnPlayerChanged();

    /// "battles/sessions/{id}" for an address on the backend; none for any other.
    static std::optional<std::string> RouteTemplate(std::string_view url);
    /// Where batches are posted.
    static std::string Endpoint();
    /// The game session's access token as it is, perhaps expired: analytics never causes a renewal.
    static std::optional<std::string> ReadTokenPassively();
    /// "guest", "account" or "none".
    static std::string_view CurrentAuth();

private:
    static PropertyMap BattleProperties(const PropertyValue& stageId, std::string_view mode, int durationSeconds,
                                        int waves, int kills);
    static void PersistNow();
    static bool ReadOptOut();
};
