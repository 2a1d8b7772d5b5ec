/// Starts the home scene: brings the services up and shows the sign-in screen or, after a battle, the home screen.
#pragma once

#include "engine/scene/Component.h"

namespace Orbisvale {

inline constexpr const char* kHomeScene = "HomeScene";

class HomeSceneManager : public Engine::Component {
public:
    void OnStart() override;

private:
    static Engine::Task<> Initialize();
    /// Without content there is no screen to show, so dismissing the error is the player's way to try again.
    static Engine::Task<> StartAgainOnceRead();
    static Engine::Task<> ReturnFromBattle();
    /// False when a signed-in player's content could not be loaded.
    static Engine::Task<bool> StartServices();
};

}  // namespace Orbisvale
