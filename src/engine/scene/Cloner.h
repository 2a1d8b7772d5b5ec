/// Deep copies of node trees.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace Engine {

class Cloner {
public:
    /// The copy is in no tree, and so not yet alive.
    static std::shared_ptr<Node> Clone(const Node& original);

private:
    static std::shared_ptr<Node> CopyStructure(const Node& original);
    static void CopyFields(const Node& original);
    static void ForgetTwins(const Node& original);
};

}  // namespace Engine
