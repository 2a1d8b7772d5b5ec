#include "framework/services/BuildStamp.h"

#include "engine/scene/Application.h"

std::string_view BuildStamp::FlavourOf(bool isEditor, bool isDebug) {
    if (isEditor) return "EDITOR";
    return isDebug ? "DEV" : "REL";
}

std::string_view BuildStamp::Flavour() {
    // The engine has no editor to run in.
    return FlavourOf(/*isEditor=*/false, Engine::Application::Current().Settings().developmentBuild);
}
