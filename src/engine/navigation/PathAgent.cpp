/*
 * Queues a request on the active grid under a new ticket, which IsWaitingFor later compares to
 * tell it from replaced ones.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/navigation/NavigationGrid.h"
#include "engine/scene/Registration.h"

namespace Engine {

ENGINE_COMPONENT(PathAgent);

void PathAgent::RequestPath(Vector3 from, Vector3 to, Callback onComplete) {
    Cancel();
    const Ref<NavigationGrid> grid = NavigationGrid::Active();
    if (!grid || !IsAtWork()) return;

    callback = std::move(onComplete);
    pending = true;
    grid->requests.push_back({this, ++ticket, from, to});
}

void PathAgent::Cancel() {
    pending = false;
    callback = nullptr;
}

void PathAgent::Deliver(const Path& path) {
    // Taken out before Cancel clears the field, so a handler that requests another path keeps its
    // new callback.
    const Callback onComplete = std::move(callback);
    Cancel();
    if (onComplete) Guarded([&] { onComplete(path); }, "a path handler");
}

}  // namespace Engine
