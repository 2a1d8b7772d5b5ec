/// Where the game's two services are. Start-up fills in `Engine::Shared<ServiceAddresses>()` before the first scene.
#pragma once

#include <string>

struct ServiceAddresses {
    /// The backend's base address, ending in "games/lumbrixdawnway/v1/".
    std::string api;
    /// The identity service's address, without a final slash.
    std::string identity;
};
