/// The real home scene and local server, and a player's hands.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/core/AnalyticsCore.h"
#include "analytics/driver/Analytics.h"
#include "engine/core/Text.h"
#include "engine/html/HtmlView.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "framework/startup/HomeSceneManager.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"
#include "home/HomeServices.h"
#include "support/game/HomeWalk.h"

class HomeSceneTest : public testing::Test {
protected:
    using Data = nlohmann::ordered_json;
    using Texts = std::vector<std::string>;

    explicit HomeSceneTest(const char* firstScene = Orbisvale::kHomeScene) : game({.firstScene = firstScene}) {
        walk.Settle();
    }

    /// No flow may leave the overlay up, or end in an exception.
    void TearDown() override {
        walk.Settle();
        EXPECT_FALSE(Tovrin::Loading::IsVisible());
        EXPECT_EQ(Engine::Log::ExceptionCount(), 0) << testing::PrintToString(game.Errors());
    }

    /// Once what it shows has come to rest, as a page that is still loading holds the overlay over it; and lets
    /// whatever the tap starts come to rest.
    void Tap(std::string_view target) {
        game.RunUntil([&] { return UIDriver::CanTap(target); });
        walk.Settle();
        ui.WaitAndTap(target);
        walk.Settle();
    }
    void Submit(std::string text) {
        ui.Type(std::move(text));
        ui.Key(Engine::EKey::Enter);
        walk.Settle();
    }
    void SignInWithCode(const std::string& email) {
        game.SkipCalendar(61);
        Submit(email);
        Submit(game.Backend().LastSignInCode(email));
    }
    void Restart() {
        game.App().DeliverQuit();
        game.Restart();
        walk.Settle();
    }

    static bool Sees(std::string_view target) { return bool(UIDriver::Find(target)); }
    static std::string TextOf(std::string_view target) {
        return UIDriver::Find(target)->GetComponent<Engine::Label>()->ShownText();
    }
    /// Shown or not.
    template <class T>
    static std::size_t CountOf() {
        return Engine::Scenes::FindAll<T>(Engine::ESearch::IncludeInactive).size();
    }
    /// Empty while the web view is hidden.
    static std::string Page() {
        const auto view = Engine::Scenes::FindFirst<Engine::HtmlView>();
        return view && view->IsVisible() ? view->PlainText() : "";
    }

    void Reply(std::string method, std::string route, const Data& data) {
        Fail(std::move(method), std::move(route), 200, Data{{"statusCode", 200}, {"data", data}}.dump());
    }
    void Fail(std::string method, std::string route, int status = 500, std::string body = {}) {
        game.Backend().ScriptReply(std::move(method), std::move(route), {status, std::move(body)});
    }

    /// The bodies of all the requests to that path so far.
    Texts Sent(std::string_view path) {
        for (auto& request : game.Backend().TakeRequests()) requests.push_back(std::move(request));
        Texts bodies;
        for (const auto& request : requests) {
            if (request.path == path) bodies.push_back(request.body);
        }
        return bodies;
    }

    /// The analytics events of that name, uploaded or still queued, each as its values in the order of their keys.
    Texts Events(std::string_view name) {
        Texts batches = Sent(APIDefines::ANALYTICS_EVENTS_API);
        batches.push_back(Analytics::Core()->SaveToJson());
        Texts found;
        for (const std::string& text : batches) {
            const Data batch = Data::parse(text);
            for (const Data& event : batch["events"]) {
                if (event["event_name"] != name) continue;
                Texts values;
                for (const Data& value : event["properties"]) {
                    values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
                }
                found.push_back(Engine::Text::Join(values, " "));
            }
        }
        return found;
    }

    GameHarness game;
    UIDriver ui{game};
    HomeWalk walk{game};

private:
    std::vector<Server::LoggedRequest> requests;
};
