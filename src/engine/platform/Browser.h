/// Opens pages in the player's own browser.
#pragma once

#include <functional>
#include <string>

namespace Engine::Browser {

/// Only http and https addresses are opened. False, with an error in the log, when it could not be done.
/// A run without devices starts no browser.
bool Open(const std::string& url);

/// For tests: receives each address in the browser's place.
void SetOpener(std::function<void(const std::string& url)> opener);

}  // namespace Engine::Browser
