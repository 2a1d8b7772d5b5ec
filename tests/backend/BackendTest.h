/// What the tests of the backend client share.
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/records/UserRecords.h"
#include "engine/platform/Files.h"
#include "framework/services/GamePrefs.h"
#include "support/game/ClientHarness.h"

class BackendTest : public testing::Test {
protected:
    using Outcome = AccountService::Outcome;
    using Mode = AccountService::Mode;
    using Texts = std::vector<std::string>;

    static auto FetchProfile() { return ClientHarness::Api().GetAsync<AuthMeResponse>(APIDefines::AUTH_ME_API); }
    /// Who the backend takes the player for.
    int PlayerId() { return game.Await(FetchProfile())->data->userId; }

    static std::string GuestSecret() { return GamePrefs::GetString(AccountService::GuestSecretKey); }
    /// The names of the preferences that a kill at this moment would leave, sorted.
    static Texts NamesOnDisk() {
        const auto file =
            nlohmann::json::parse(Engine::Files::Read(Engine::Files::InDataFolder("preferences.json")).value());
        Texts names;
        for (const auto& [key, value] : file.items()) names.push_back(key.substr(GamePrefs::Key("").size()));
        std::erase(names, "__keys");
        return names;
    }
    static SerializedTokenData StoredSession() {
        return Engine::Json::Parse<SerializedTokenData>(GamePrefs::GetString("AuthToken"));
    }

    void TearDown() override { EXPECT_EQ(Engine::Log::ExceptionCount(), 0) << testing::PrintToString(game.Errors()); }

    ClientHarness game;
};
