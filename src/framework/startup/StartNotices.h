/// What the start found wrong with the player's saved data, and what it did about it: each one is shown in a dialog of
/// its own before the sign-in, so that no new player is made without a word.
#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace Tovrin::StartNotices {

/// Words for the player, from outside the game: the local server's mending of its database.
void Add(std::string text);

/// Shows what was added, and what the preferences had to mend, one dialog after another; done when the last is
/// closed.
Engine::Task<> ShowAll();

}  // namespace Tovrin::StartNotices
