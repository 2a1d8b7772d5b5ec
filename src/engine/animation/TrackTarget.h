/// The value of a node or of one of its components that a track keys, behind one way to read and write them all.
#pragma once

#include <functional>
#include <optional>

#include "engine/animation/Track.h"

namespace Engine {

class TrackTarget {
public:
    struct Access {
        Vector4 rest{0};
        std::function<void(const Vector4&)> write;
    };

    TrackTarget(const Ref<Node>& node, ETrackProperty property);

    /// False when the node, or the component that the property belongs to, is missing.
    bool Exists() const { return access.write != nullptr; }
    /// The value that it had before it was first keyed.
    const Vector4& Rest() const { return access.rest; }
    /// Skips a value that it wrote last time, so a track at rest costs nothing and leaves the node to other code.
    void Write(const Vector4& value);
    void ForgetWritten() { written.reset(); }

private:
    Access access;
    std::optional<Vector4> written;
};

}  // namespace Engine
