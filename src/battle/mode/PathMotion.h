/// Decorations that move by themselves along a list of points: `Floating` through local positions, `Rotating` through
/// world rotations. With fewer than two points they stay as they are.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Orbisvale::Common {

/// What happens at the end of the path. With `None` the decoration stays there.
enum class ELoopType { None = 0, Loop = 1, PingPong = 2 };

class PathMotion : public Engine::Component {
public:
    static void Describe(Engine::Fields<PathMotion>& fields);

    void OnStart() override;
    void OnUpdate() override;

    /// An end of the path has been reached.
    Engine::Event<> OnEndLoop;

protected:
    virtual void Apply(Engine::Vector3 from, Engine::Vector3 to, float alpha) = 0;

    std::vector<Engine::Vector3> path;

private:
    int LastIndex() const { return static_cast<int>(path.size()) - 1; }
    void UpdateCurrentIndex();
    void UpdateNextIndex();
    void OnStartNewLoop();

    /// Segments a second.
    float speed = 1;
    ELoopType loopType = ELoopType::PingPong;
    bool isRandomStart = true;
    /// A loop jumps back to its start, instead of travelling there.
    bool teleportOnStartNewLoop = false;

    int currentIndex = 0;
    /// The same as `currentIndex` while there is nowhere to go.
    int nextIndex = 0;
    int currentDirection = 1;
    float segmentAlpha = 0;
};

class Floating : public PathMotion {
public:
    static void Describe(Engine::Fields<Floating>& fields);

private:
    void Apply(Engine::Vector3 from, Engine::Vector3 to, float alpha) override;
};

/// Its points are Euler angles.
class Rotating : public PathMotion {
public:
    static void Describe(Engine::Fields<Rotating>& fields);

private:
    void Apply(Engine::Vector3 from, Engine::Vector3 to, float alpha) override;
};

}  // namespace Orbisvale::Common
