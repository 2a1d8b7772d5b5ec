/*
 * Registers the services present when it is created, then scans again whenever the active scene
 * changes, listening from its creation until its destruction.
 */
#include "framework/services/ServiceInitializer.h"

#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "framework/services/ServiceLocator.h"

ENGINE_COMPONENT(Tovrin::ServiceInitializer);

namespace Tovrin {

void ServiceInitializer::OnCreated() {
    ServiceLocator::RegisterSceneServices();
    Engine::Log::Info("ServiceInitializer has been created");
    Engine::Scenes::ActiveSceneChanged().Add(this, &ServiceInitializer::OnActiveSceneChanged);
}

void ServiceInitializer::OnDestroyed() {
    // Undoes the `Add` in `OnCreated`, so the event does not call a component that is gone.
    Engine::Scenes::ActiveSceneChanged().Remove(this, &ServiceInitializer::OnActiveSceneChanged);
}

void ServiceInitializer::OnActiveSceneChanged() {
    ServiceLocator::RegisterSceneServices();
}

}  // namespace Tovrin
