/*
 * Drives a running server through its routes and checks statuses, refusals and what was kept. A
 * guest sends with a bearer and a stranger without one, both by route; Fetch takes a whole URL and
 * a raw body, for requests that are malformed or go to the other address. Tests of refusals often
 * end by reading the player back, because a right status alone would not show that nothing was
 * changed. The fixture holds the server, its options and its clock, which a test may change before
 * a restart or between two requests.
 */
#include <gmock/gmock.h>

#include "ServerTest.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using Http = ServerTest;

TEST_F(Http, EveryPlayerRouteNeedsABearer) {
    // Some of these name things that do not exist, such as session "x". They must still answer
    // 401, so the bearer is checked before anything is looked up.
    const std::map<std::string, std::vector<std::string>> routes = {
        {"GET",
         {"auth/me", "heroes", "heroes/5001", "weapons", "rooster", "maps", "maps/progress", "maps/1/leaderboard",
          "battles/settings", "battles/sessions/x", "news", "pages/privacy", "shop-tabs", "shop-packages",
          "commerce/payments/status/x"}},
        {"POST",
         {"auth/link", "battles/sessions", "news/1/read", "pages/privacy/read", "shop-packages/purchase",
          "commerce/payments/purchase-with-usd", "analytics/events"}},
        {"PUT", {"user/username", "rooster/hero", "rooster/weapon"}},
        {"PATCH", {"battles/sessions/x"}},
        {"DELETE", {"user"}}};
    Guest();
    for (const auto& [method, paths] : routes) {
        for (const std::string& path : paths) {
            EXPECT_EQ(Stranger().Send(method, path).Refusal(), "401 UNAUTHORIZED") << method << " " << path;
        }
    }
    EXPECT_TRUE(Stranger().Get("settings").is_array());
}

TEST_F(Http, MalformedBodiesAreRefusedEverywhere) {
    const Client guest = Guest();
    // Whole URLs, because the last route is served at the identity address and not under the
    // API's.
    const std::pair<std::string, std::string> routes[] = {
        {"POST", guest.apiUrl + "auth/guest"},       {"POST", guest.apiUrl + "auth/link"},
        {"POST", guest.apiUrl + "battles/sessions"}, {"PUT", guest.apiUrl + "user/username"},
        {"PUT", guest.apiUrl + "rooster/hero"},      {"POST", guest.apiUrl + "shop-packages/purchase"},
        {"POST", guest.apiUrl + "analytics/events"}, {"POST", server->IdentityUrl() + "/v1/otp/verify"}};
    // Every body goes to every route, 72 requests in all. They fail at different stages: as JSON,
    // as text that is not UTF-8, as a value that is no object, and by fields that are absent or of
    // the wrong kind. The 100,000 brackets stay below the 512 KiB limit for a body, so it is the
    // parser that has to refuse them, without running out of stack.
    const std::string bodies[] = {
        "",
        "{",
        "null",
        "[]",
        "{}",
        "1e999",
        "{\"username\":\"\xff\"}",
        std::string(100'000, '['),
        R"({"guestSecret":"short","accessToken":1,"mapId":"1","username":[],"userHeroId":-1,"shopPackageId":1.5,
            "events":{},"email":true})"};
    for (const auto& [method, url] : routes) {
        for (const std::string& body : bodies) {
            EXPECT_EQ(Fetch(method, url, body, guest.token).Refusal(), "400 BAD_REQUEST") << url << body.substr(0, 30);
        }
    }
    // The name in this body is a good one, so only the size can be the cause; the check below
    // shows that it was not taken over.
    EXPECT_EQ(
        guest.Send("PUT", "user/username", {{"username", "Ada"}, {"padding", std::string(2'000'000, 'x')}}).status,
        413);
    EXPECT_EQ(guest.Get("auth/me")["username"], "Wanderer");
}

TEST_F(Http, TheWholeBodyIsReadAndWhatFollowsTheValueIsRefused) {
    using namespace std::literals;
    const Client guest = Guest();
    const std::pair<std::string, std::string> cases[] = {
        {"{\"username\":\"Probe\"}\0{\"anything\": ["s, "line 1"},
        {"{\"username\":\"Pro\0be\"}"s, "line 1"},
        {"{\"username\":\"Probe\"}\n \0"s, "line 2"},
        {R"({"username":"Probe"} x)", "line 1"},
        {"{\"username\":\"Probe\"}\n\n{}", "line 3"},
    };
    for (const auto& [body, line] : cases) {
        const Answer answer = Fetch("PUT", guest.apiUrl + "user/username", body, guest.token);
        EXPECT_EQ(answer.Refusal(), "400 BAD_REQUEST") << body;
        EXPECT_THAT(answer.Body()["message"].get<std::string>(), testing::HasSubstr("not JSON, from " + line + " on"))
            << body;
    }
    EXPECT_EQ(guest.Get("auth/me")["username"], "Wanderer");

    // White space after the value is still JSON, so this one is accepted.
    Fetch("PUT", guest.apiUrl + "user/username", "{\"username\":\"Probe\"} \r\n\t", guest.token).Data();
    EXPECT_EQ(guest.Get("auth/me")["username"], "Probe");
}

TEST_F(Http, APathNeverReachesAFile) {
    const Client guest = Guest();
    for (const char* path :
         {"/pictures/../shop.json", "/pictures/..%2Fshop.json", "/pictures/%2Fetc%2Fpasswd", "/pictures/..", "/"}) {
        EXPECT_EQ(Fetch("GET", server->IdentityUrl() + path).status, 404) << path;
    }
    // The second hero decodes to "1 OR 1=1", which must be looked up as a whole and not read as
    // the number 1. Only the leaderboard below "maps/1" is a route, not "maps/1" itself.
    for (const char* route : {"pages/..", "pages/../pages/privacy", "heroes/1%20OR%201=1", "maps/1", "pages/%ff"}) {
        EXPECT_EQ(guest.Send("GET", route).Refusal(), "404 NOT_FOUND") << route;
    }
}

TEST_F(Http, ReadMarksAreEachPlayersAndRenewed) {
    const Client guest = Guest();
    EXPECT_TRUE(guest.Get("news")[0]["lastReadDate"].is_null());
    guest.Send("POST", "news/1/read").Data();
    // Moves the server's clock, not the real one. It starts at 08:00:00, so the second reading is
    // stamped 08:01:30; a mark that was not renewed would still show the first time.
    Advance(90s);
    guest.Send("POST", "news/1/read").Data();
    const Json news = guest.Get("news");
    EXPECT_EQ(news[0]["lastReadDate"], "2027-01-15T08:01:30.000Z");
    EXPECT_EQ(news[0]["isUnread"], false);
    EXPECT_EQ(news[1]["isUnread"], true);
    EXPECT_EQ(guest.Send("POST", "news/99/read").status, 404);

    for (const std::string page : {"pages/tutorial", "pages/terms-of-service", "pages/privacy"}) {
        EXPECT_TRUE(guest.Get(page)["lastReadDate"].is_null()) << page;
        guest.Send("POST", page + "/read").Data();
        EXPECT_TRUE(guest.Get(page)["lastReadDate"].is_string()) << page;
        // A second player still finds the page unread, so the mark belongs to the player and not
        // to the page.
        EXPECT_TRUE(Guest('b').Get(page)["lastReadDate"].is_null()) << page;
    }
}

TEST_F(Http, EveryPictureIsServedWithoutABearer) {
    const Client guest = Guest();
    std::vector<std::string> urls;
    for (const Json& item : guest.Get("news")) {
        urls.push_back(item["thumbnailHorizontal"]);
        urls.push_back(item["thumbnailVertical"]);
    }
    for (const Json& package : guest.Get("shop-packages")) urls.push_back(package["thumbnail"]);
    // With no pictures listed the loop below would pass without having checked one.
    ASSERT_FALSE(urls.empty());
    for (const std::string& url : urls) {
        const Answer picture = Fetch("GET", url);
        EXPECT_TRUE(picture.contentType.starts_with("image/") && !picture.text.empty()) << url;
    }
}

TEST_F(Http, EventsAreKeptOnceAndABadBatchNotAtAll) {
    const Client guest = Guest();
    // Takes JSON values and not strings, so that an id of the wrong kind can be sent as well.
    const auto post = [&](std::initializer_list<Json> ids) {
        Json events = Json::array();
        for (const Json& id : ids) events.push_back({{"event_id", id}, {"event_name", "screen_view"}});
        return guest.Send("POST", "analytics/events", {{"events", events}});
    };
    EXPECT_EQ(post({"a", "b", "a"}).Data()["stored"], 2);
    // "c" is sound but 7 is not a string, and the one bad event refuses the whole batch.
    EXPECT_EQ(post({"c", 7}).status, 400);
    // "b" was kept before, so the 1 is "c". Had the refused batch left "c" behind, this would be
    // 0.
    EXPECT_EQ(post({"b", "c"}).Data()["stored"], 1);
}

TEST_F(Http, ScriptedRepliesAreUsedOnceInOrderAndLogged) {
    const Client guest = Guest();
    server->RecordRequests();
    // The star stands for something after the slash, so "heroes?page=1" passes by both scripts.
    // "heroes/1" uses up the first and "heroes/2" the second, whose status 0 reaches the client as
    // 0. With none left "heroes/3" gets the server's own 404, and the script for PUT waits for a
    // route that is not called.
    server->ScriptReply("GET", "heroes/*", {502, "down"});
    server->ScriptReply("GET", "heroes/*", {0, ""});
    server->ScriptReply("PUT", "heroes", {500, ""});

    EXPECT_EQ(guest.Send("GET", "heroes?page=1").status, 200);
    EXPECT_EQ(guest.Send("GET", "heroes/1").text, "down");
    EXPECT_EQ(guest.Send("GET", "heroes/2").status, 0);
    EXPECT_EQ(guest.Send("GET", "heroes/3").status, 404);
    guest.Send("PUT", "user/username", {{"username", "Ada"}});

    using testing::FieldsAre;
    EXPECT_THAT(server->TakeRequests(),
                testing::ElementsAre(FieldsAre("GET", "heroes?page=1", guest.token, "", 200),
                                     FieldsAre("GET", "heroes/1", guest.token, "", 502),
                                     FieldsAre("GET", "heroes/2", guest.token, "", 0),
                                     FieldsAre("GET", "heroes/3", guest.token, "", 404),
                                     FieldsAre("PUT", "user/username", guest.token, R"({"username":"Ada"})", 200)));
    // Taking the log also empties it.
    EXPECT_TRUE(server->TakeRequests().empty());
}

TEST_F(Http, ATakenPortIsAnErrorAndAFreedOneIsNot) {
    // Fixes the port that the system chose, so that the second server asks for the very one in use
    // and the restart for the same one again.
    options.port = server->Port();
    // A request first, so that the port has had connections; TCP may hold on to these for a while
    // after the close, and the restart must get the port all the same.
    Guest();
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
    Restart();
    EXPECT_EQ(server->Port(), options.port);
}

}  // namespace
}  // namespace Server
