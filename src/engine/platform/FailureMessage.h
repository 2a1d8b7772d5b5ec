/// The last word of a start that cannot go on.
#pragma once

#include <string>

namespace Engine {

/// A message box of its own, over nothing else: call it once the window is gone, or before it was made. Returns when
/// the player has closed it; false at once where there is no display to show it on.
bool ShowFailureMessage(const std::string& title, const std::string& text);

}  // namespace Engine
