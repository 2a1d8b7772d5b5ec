/// Names the kind of build, for the version label.
#pragma once

#include <string_view>

namespace BuildStamp {

/// "EDITOR", "DEV" or "REL".
std::string_view FlavourOf(bool isEditor, bool isDebug);
std::string_view Flavour();

}  // namespace BuildStamp
