/// Starting the game in an application: the same for the window and for the test harness.
#pragma once

#include <string>

#include "backend/api/ServiceAddresses.h"
#include "engine/scene/Application.h"

inline constexpr const char* kBootScene = "BootScene";

/// Runs the start-up hooks and loads `firstScene`, if one is given. `startNotice` is what the local server mended in
/// its database, shown to the player before the sign-in.
void StartGame(Engine::Application& application, ServiceAddresses addresses, std::string firstScene = kBootScene,
               std::string startNotice = {});
