/// Every route of the game's backend, relative to its base address. `Format` fills in a route's "{0}".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Holds the route texts that callers hand to `APIService`, which puts the base address in front of
// them by plain concatenation. That address ends in a slash, so a route begins without one:
// "auth/guest" lands right after "v1/". A route with "{0}" has to go through `Format` before it is
// sent. The table at the end is kept by hand, so a new constant takes part in it only once it is
// also listed there.
struct APIDefines {
    static constexpr std::string_view AUTH_ORBISVALE_API = "auth/orbisvale";
    static constexpr std::string_view AUTH_GUEST_API = "auth/guest";
    static constexpr std::string_view AUTH_LINK_API = "auth/link";
    static constexpr std::string_view AUTH_TOKEN_INFO_API = "auth/token-info";
    static constexpr std::string_view AUTH_ME_API = "auth/me";
    static constexpr std::string_view AUTH_LOGOUT_API = "auth/logout";
    static constexpr std::string_view AUTH_REVOKE_API = "auth/revoke";
    static constexpr std::string_view AUTH_REVOKE_ALL_API = "auth/revoke-all";
    // The session renewal posts here with `tokenRequired` false. With true, the request would ask
    // for an access token first, and that would wait for the very renewal that is sending it.
    static constexpr std::string_view AUTH_REFRESH_TOKEN_API = "auth/refresh-token";

    static constexpr std::string_view USER_CHANGE_NAME_API = "user/username";
    static constexpr std::string_view USER_DELETE_ACCOUNT_API = "user";

    static constexpr std::string_view MAPS_LIST_API = "maps";
    static constexpr std::string_view MAPS_DETAIL_API = "maps/{0}";
    static constexpr std::string_view MAPS_LEADERBOARD_API = "maps/{0}/leaderboard";
    // This also fits the shape of "maps/{0}", with "progress" in the place of the id, so shape
    // alone does not tell the two routes apart.
    static constexpr std::string_view MAPS_PROGRESS_API = "maps/progress";

    // The backend spells it so.
    static constexpr std::string_view ROSTER_API = "rooster";
    static constexpr std::string_view ROSTER_EQUIP_WEAPONS_API = "rooster/weapon";
    static constexpr std::string_view ROSTER_CHOOSE_HEROES_API = "rooster/hero";

    static constexpr std::string_view WEAPON_LIST_API = "weapons";
    static constexpr std::string_view WEAPON_DETAIL_API = "weapons/{0}";
    static constexpr std::string_view HEROES_LIST_API = "heroes";
    static constexpr std::string_view HERO_DETAIL_API = "heroes/{0}";

    static constexpr std::string_view NEWS_API = "news";
    static constexpr std::string_view NEWS_UNREAD_API = "news/unread";
    // Carries no id, unlike the next route, which becomes "news/42/read" for item 42.
    static constexpr std::string_view NEWS_READ_ALL_API = "news/read";
    static constexpr std::string_view NEWS_READ_API = "news/{0}/read";
    static constexpr std::string_view NEWS_GET_DETAIL_API = "news/{0}";

    // The three session routes after this one hold the same text, so the address cannot say which
    // operation was meant. Comparing an address with `AllRoutes` finds the route, not the constant
    // that was used.
    static constexpr std::string_view BATTLE_START_SESSION_API = "battles/sessions";
    static constexpr std::string_view BATTLE_GET_SESSION_DETAIL_API = "battles/sessions/{0}";
    static constexpr std::string_view BATTLE_UPDATE_SESSION_API = "battles/sessions/{0}";
    static constexpr std::string_view BATTLE_END_SESSION_API = "battles/sessions/{0}";
    static constexpr std::string_view BATTLE_SETTING_API = "battles/settings";

    static constexpr std::string_view PAGE_DETAIL_API = "pages/{0}";
    static constexpr std::string_view PAGE_READ_API = "pages/{0}/read";

    static constexpr std::string_view SHOP_TABS_API = "shop-tabs";
    static constexpr std::string_view SHOP_TABS_DETAILS_API = "shop-tabs/{0}";
    // The query is part of the route and `AddressOf` passes it on untouched, so a further
    // parameter would have to be joined with "&", not "?". It asks for page 1 only, with a limit
    // of 999 entries.
    static constexpr std::string_view SHOP_TAB_PACKAGES_API = "shop-packages?page=1&limit=999";
    static constexpr std::string_view SHOP_PURCHASE_PACKAGE_API = "shop-packages/purchase";
    static constexpr std::string_view SHOP_PURCHASE_WITH_USD_API = "commerce/payments/purchase-with-usd";
    static constexpr std::string_view SHOP_VERIFY_PURCHASE_API = "commerce/payments/status/{0}";

    static constexpr std::string_view GAME_SETTINGS_API = "settings";
    static constexpr std::string_view ANALYTICS_EVENTS_API = "analytics/events";

    /// Lets analytics name the route of a failed request.
    static constexpr std::array AllRoutes{
        AUTH_ORBISVALE_API,
        AUTH_GUEST_API,
        AUTH_LINK_API,
        AUTH_TOKEN_INFO_API,
        AUTH_ME_API,
        AUTH_LOGOUT_API,
        AUTH_REVOKE_API,
        AUTH_REVOKE_ALL_API,
        AUTH_REFRESH_TOKEN_API,
        USER_CHANGE_NAME_API,
        USER_DELETE_ACCOUNT_API,
        MAPS_LIST_API,
        MAPS_DETAIL_API,
        MAPS_LEADERBOARD_API,
        MAPS_PROGRESS_API,
        ROSTER_API,
        ROSTER_EQUIP_WEAPONS_API,
        ROSTER_CHOOSE_HEROES_API,
        WEAPON_LIST_API,
        WEAPON_DETAIL_API,
        HEROES_LIST_API,
        HERO_DETAIL_API,
        NEWS_API,
        NEWS_UNREAD_API,
        NEWS_READ_ALL_API,
        NEWS_READ_API,
        NEWS_GET_DETAIL_API,
        BATTLE_START_SESSION_API,
        BATTLE_GET_SESSION_DETAIL_API,
        BATTLE_UPDATE_SESSION_API,
        BATTLE_END_SESSION_API,
        BATTLE_SETTING_API,
        PAGE_DETAIL_API,
        PAGE_READ_API,
        SHOP_TABS_API,
        SHOP_TABS_DETAILS_API,
        SHOP_TAB_PACKAGES_API,
        SHOP_PURCHASE_PACKAGE_API,
        SHOP_PURCHASE_WITH_USD_API,
        SHOP_VERIFY_PURCHASE_API,
        GAME_SETTINGS_API,
        ANALYTICS_EVENTS_API,
    };

    // `Format(MAPS_LEADERBOARD_API, 7)` gives "maps/7/leaderboard". An integer cannot contain a
    // slash or be a dot segment, so this overload needs neither the encoding nor the `IsUsableKey`
    // check of the text one.
    static std::string Format(std::string_view route, std::int64_t id);
    /// `key` is percent-encoded, so that it stays one segment. Throws `std::invalid_argument` unless `IsUsableKey`.
    static std::string Format(std::string_view route, std::string_view key);
    /// False for "." and "..", which no encoding keeps from leading to another route. Ask first about outside input.
    static bool IsUsableKey(std::string_view key) { return key != "." && key != ".."; }
};
