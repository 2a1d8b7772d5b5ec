/// Bodies sorted by place, in Bullet's tree of bounding boxes.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/scene/Layers.h"

struct btDbvt;

namespace Engine {

class BodyTree {
public:
    BodyTree();
    ~BodyTree();

    /// Adds the body, or follows its new bounds.
    void Place(Body& body);
    void Remove(Body& body);
    /// Appends the bodies whose bounds touch the extent, in no order that may be relied on.
    void Collect(const Extent& extent, LayerMask layers, std::vector<Body*>& found) const;

private:
    std::unique_ptr<btDbvt> tree;
};

}  // namespace Engine
