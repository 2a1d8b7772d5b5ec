/// Asks the active `NavigationGrid` for a character's paths, one at a time.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

struct Path {
    /// The start, the corners and the goal; empty after an error.
    std::vector<Vector3> points{};
    /// There is no way, or an end lies far from any walkable ground.
    bool error = false;
};

class PathAgent : public Component {
public:
    using Callback = std::function<void(const Path&)>;

    /// `onComplete` runs in a later update of the grid. A request that is replaced by another, or whose agent or grid
    /// is switched off, is dropped unanswered; so is one that is made without a grid.
    void RequestPath(Vector3 from, Vector3 to, Callback onComplete);
    bool IsPending() const { return pending; }
    void Cancel();

    void OnDisabled() override { Cancel(); }

private:
    friend class NavigationGrid;

    bool IsWaitingFor(int request) const { return pending && request == ticket; }
    void Deliver(const Path& path);

    Callback callback;
    bool pending = false;
    /// Counts the requests, to tell the latest from those that it replaced.
    int ticket = 0;
};

}  // namespace Engine
