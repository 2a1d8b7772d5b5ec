/*
 * Moves a node along a list of points, one segment at a time. The base class advances
 * `segmentAlpha` and chooses the next segment, while `Floating` and `Rotating` read the points as
 * local positions or as Euler angles. Equal current and next indices mean that the motion rests.
 */
#include "battle/mode/PathMotion.h"

#include "engine/core/Random.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::Common::Floating);
ENGINE_COMPONENT(Orbisvale::Common::Rotating);

using namespace Engine;

namespace Orbisvale::Common {

void PathMotion::Describe(Fields<PathMotion>& fields) {
    fields.Add("speed", &PathMotion::speed)
        .Add("loopType", &PathMotion::loopType)
        .Add("isRandomStart", &PathMotion::isRandomStart)
        .Add("teleportOnStartNewLoop", &PathMotion::teleportOnStartNewLoop)
        .Add("OnEndLoop", &PathMotion::OnEndLoop);
}

void PathMotion::OnStart() {
    // An empty path must not be indexed below, and a single point makes no segment.
    if (path.size() < 2) return;
    if (isRandomStart) {
        currentIndex = Random::Range(0, LastIndex() + 1);
        segmentAlpha = Random::Value();
        currentDirection = Random::Range(0, 2) == 0 ? 1 : -1;
    }
    // This may already raise `OnEndLoop`: a random start at index 0 with direction -1 is at its
    // end at once.
    UpdateNextIndex();
    Apply(path[currentIndex], path[nextIndex], segmentAlpha);
}

void PathMotion::OnUpdate() {
    if (nextIndex == currentIndex) return;
    // Speed counts segments per second, so at 0.5 each takes two seconds, however long it is.
    segmentAlpha += Time::Delta() * speed;
    if (segmentAlpha >= 1) UpdateCurrentIndex();
    Apply(path[currentIndex], path[nextIndex], Clamp01(segmentAlpha));
}

void PathMotion::UpdateCurrentIndex() {
    currentIndex = nextIndex;
    UpdateNextIndex();
    // The surplus is dropped: after 1.3 the next segment starts at 0, not 0.3, and one update
    // never finishes more than one segment.
    segmentAlpha = 0;
}

void PathMotion::UpdateNextIndex() {
    nextIndex = currentIndex + currentDirection;
    if (nextIndex >= 0 && nextIndex <= LastIndex()) return;

    // Listeners run before the loop type is applied, while `nextIndex` is still outside the path.
    OnEndLoop.Raise();
    switch (loopType) {
        case ELoopType::PingPong:
            currentDirection = -currentDirection;
            nextIndex = currentIndex + currentDirection;
            break;
        case ELoopType::Loop: OnStartNewLoop(); break;
        // Equal indices make `OnUpdate` return early from then on.
        case ELoopType::None: nextIndex = currentIndex; break;
    }
}

// On four points going forward, the node travels from point 3 back to point 0; with teleporting it
// jumps to point 0 and heads for point 1.
void PathMotion::OnStartNewLoop() {
    nextIndex = currentDirection > 0 ? 0 : LastIndex();
    if (!teleportOnStartNewLoop) return;
    currentIndex = nextIndex;
    nextIndex += currentDirection;
}

void Floating::Describe(Fields<Floating>& fields) {
    fields.Inherit<PathMotion>();
    fields.Add("floatingPath", &Floating::path);
}

void Floating::Apply(Vector3 from, Vector3 to, float alpha) {
    GetNode()->SetLocalPosition(Lerp(from, to, alpha));
}

void Rotating::Describe(Fields<Rotating>& fields) {
    fields.Inherit<PathMotion>();
    fields.Add("rotatingPath", &Rotating::path);
}

void Rotating::Apply(Vector3 from, Vector3 to, float alpha) {
    const Quaternion start = Euler(from);
    const Quaternion end = Euler(to);
    // A quaternion and its negative are the same rotation; picking the sign with a non-negative
    // dot product makes the blend turn the shorter way.
    const Quaternion nearerEnd = glm::dot(start, end) < 0 ? -end : end;
    GetNode()->SetRotation(glm::normalize(start * (1 - alpha) + nearerEnd * alpha));
}

}  // namespace Orbisvale::Common
