/*
 * Sets the label once, on creation, joining the platform name, the version from the application's
 * settings and the build's flavour; a later change of these would not appear.
 */
#include "framework/ui/effects/VersionTextUI.h"

#include "engine/platform/Device.h"
#include "engine/scene/Application.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/services/BuildStamp.h"

ENGINE_COMPONENT(VersionTextUI);

using namespace Engine;

void VersionTextUI::OnCreated() {
    const std::string& version = Application::Current().Settings().version;
    GetComponent<Label>()->SetText(fmt::format("{} {} · {}", Device::PlatformName(), version, BuildStamp::Flavour()));
}
