/// Shows a web page outside the game. A phone would lay a browser tab over the game; a desktop has the player's own
/// browser, which takes no advice on its look.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class CustomTabOpener : public Engine::Component {
public:
    struct TabLook {
        std::string_view toolbarColor;
        std::string_view secondaryColor;
        bool showTitle = false;
        bool showAddressBar = false;
    };

    /// The scene's opener, made on first use.
    static Engine::Ref<CustomTabOpener> InScene();

    /// True once a browser has taken the page; false for anything but an http or https address, and when no browser
    /// could be started or it reported an error.
    Engine::Task<bool> Open(std::string url, TabLook look);
};
