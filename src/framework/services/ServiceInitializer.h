/// Sits on the locator's persistent node, and registers the services of each scene as it becomes active.
#pragma once

#include "engine/scene/Component.h"

namespace Tovrin {

class ServiceInitializer : public Engine::Component {
public:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnActiveSceneChanged();
};

}  // namespace Tovrin
