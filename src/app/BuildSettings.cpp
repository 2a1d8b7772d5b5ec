/*
 * Returns values compiled in as macros, and finds the resource folder at run time.
 */
#include "app/BuildSettings.h"

#include "engine/platform/Files.h"

std::string_view BuildSettings::Version() {
    return DAWNWAY_VERSION;
}

bool BuildSettings::IsDevelopmentBuild() {
    return DAWNWAY_DEVELOPMENT_BUILD;
}

std::string_view BuildSettings::ApiUrl() {
    return DAWNWAY_API_URL;
}

std::string_view BuildSettings::IdentityUrl() {
    return DAWNWAY_IDENTITY_URL;
}

std::string BuildSettings::ResourceFolder() {
    const std::string own = Engine::Files::ProgramFolder();
    // The baked folder decides: without it, a program in /usr/bin looks in
    // /usr/bin/../share/lumbrixdawnway.
    return Engine::Files::Exists(own + "/baked") ? own : own + "/../share/lumbrixdawnway";
}
