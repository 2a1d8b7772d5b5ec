/// A guest who is signed in at the local server, with no scene loaded and no content yet.
#pragma once

#include <gmock/gmock.h>

#include "backend/account/AccountService.h"
#include "backend/records/RecordCodecs.h"
#include "content/ConfigManager.h"
#include "framework/services/ServiceLocator.h"
#include "support/game/GameHarness.h"

class ContentTest : public testing::Test {
protected:
    void SetUp() override {
        const auto account = game.Await(Tovrin::ServiceLocator::GetSceneServiceAsync<AccountService>());
        ASSERT_EQ(game.Await(account->SignInAsGuestAsync()), AccountService::Outcome::Success);
        TakeRoutes();
    }

    /// The next GET of the route succeeds, with this as its `data`.
    void Serve(std::string route, std::string_view data) {
        game.Backend().ScriptReply("GET", std::move(route),
                                   {200, fmt::format(R"({{"statusCode":200,"data":{}}})", data)});
    }

    bool Load(bool force = false) { return game.Await(config.LoadDatas(force)); }

    bool LoadWithSettings(std::string_view settings) {
        Serve("battles/settings", settings);
        return Load(true);
    }

    /// What was requested since the last call.
    std::vector<std::string> TakeRoutes() {
        std::vector<std::string> routes;
        for (const auto& request : game.Backend().TakeRequests()) routes.push_back(request.path);
        return routes;
    }

    GameHarness game{{.firstScene = ""}};
    Orbisvale::Data::ConfigManager& config = Tovrin::ServiceLocator::GetPlainService<Orbisvale::Data::ConfigManager>();
};

template <class Model>
std::vector<std::string> IdsOf(const Orbisvale::Data::CMS::Rows<Model>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row->ID());
    return ids;
}
