/// What was fixed when the game was configured.
#pragma once

#include <string>
#include <string_view>

namespace BuildSettings {

std::string_view Version();
bool IsDevelopmentBuild();
/// Empty when the game runs its own local server.
std::string_view ApiUrl();
std::string_view IdentityUrl();
/// The folder that holds assets/, baked/ and data/: the program's own in a build, under share/ once installed.
std::string ResourceFolder();

}  // namespace BuildSettings
