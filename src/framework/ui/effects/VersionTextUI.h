/// Writes the platform, the version and the kind of build into the label on its node.
#pragma once

#include "engine/scene/Component.h"

class VersionTextUI : public Engine::Component {
public:
    void OnCreated() override;
};
