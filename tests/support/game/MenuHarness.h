/// A signed-in player with content and profile loaded, before an empty canvas: for opening one screen or popup by
/// itself, without the walk from start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UIService.h"
#include "support/engine/UIDriver.h"
#include "support/game/ClientHarness.h"

class MenuHarness : public ClientHarness {
public:
    static constexpr const char* kEmail = "mira@example.com";

    struct Player {
        bool isGuest = false;
        bool ownsEverything = false;
        int core = 0;
    };

    explicit MenuHarness(Player player);

    /// Both empty the server's request log first.
    template <class T>
    Engine::Ref<T> OpenScreen() {
        Backend().TakeRequests();
        const Engine::Ref<T> screen = Await(UIService::ShowScreen<T>());
        Settle();
        return screen;
    }

    template <class T>
    Engine::Ref<T> OpenPopup() {
        Backend().TakeRequests();
        const Engine::Ref<T> popup = Await(UIService::CreatePopup<T>());
        Await(popup->Show());
        Settle();
        return popup;
    }

    /// Runs frames until the overlay has been down for a moment.
    void Settle();
    void Tap(std::string_view target);
    /// The next answer on that route is a success with this JSON as its `data`.
    void ScriptData(std::string method, std::string route, std::string_view data);

    /// What the label of that node says; nothing when it is not on the screen.
    static std::string TextOf(std::string_view target);
    /// The properties, as JSON, of each analytics event of that name that is waiting to be sent.
    static std::vector<std::string> Tracked(std::string_view eventName);

    UIDriver ui{*this};
};

/// Goes through an open login popup by taps, with the code that the local server has just sent.
void EnterEmailAndCode(GameHarness& game, const std::string& email);
/// Taps the button on the shop's card with that name.
void TapBuy(GameHarness& game, std::string_view packageName);
