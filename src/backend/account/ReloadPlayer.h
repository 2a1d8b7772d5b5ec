#pragma once

#include "engine/tasks/Task.h"

/// Fetches the content tables and the profile anew, under the overlay. Linking can end as another player, whose hero
/// and weapon the guest's tables do not hold. Whatever fails has been shown, and the rest goes on.
Engine::Task<> ReloadPlayer();
