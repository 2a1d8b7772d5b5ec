/// Opens pages in the player's own browser.
#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace Engine::Browser {

/// True once the desktop's opener has taken the page. False, with the reason in the log, for anything but an http or
/// https address, when the opener cannot be started or exits with an error, and in a run without devices, which has
/// no browser. An opener still at work after a few seconds has shown the page: some keep their browser in the
/// foreground until it is closed.
Task<bool> Open(std::string url);

/// For tests: answers at once in the browser's place.
void SetOpener(std::function<bool(const std::string& url)> opener);

}  // namespace Engine::Browser
