/*
 * Raises the log filter to errors unless this is a development build.
 */
#include "framework/services/LogPolicy.h"

#include "engine/scene/Application.h"

void Tovrin::LogPolicy::Apply() {
    if (!Engine::Application::Current().Settings().developmentBuild) Engine::Log::SetFilter(Engine::ELogLevel::Error);
}
