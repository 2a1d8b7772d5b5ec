#include "engine/physics/BodyTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"

namespace Engine {
namespace {

/// A leaf is this much larger than its body, so that a walking character changes the tree only now and then.
constexpr float kSlack = 0.25f;

btDbvtVolume ToVolume(const Extent& extent) {
    return btDbvtVolume::FromMM(ToBullet(extent.min), ToBullet(extent.max));
}

struct Search {
    void Visit(const btDbvtNode& node) const {
        if (!Intersect(node.volume, volume)) return;
        if (node.isinternal()) {
            Visit(*node.childs[0]);
            Visit(*node.childs[1]);
            return;
        }
        auto* body = static_cast<Body*>(node.data);
        if (layers.Contains(body->layer) && body->bounds.Touches(extent)) found.push_back(body);
    }

    const Extent& extent;
    const btDbvtVolume volume;
    const LayerMask layers;
    std::vector<Body*>& found;
};

}  // namespace

BodyTree::BodyTree() : tree(std::make_unique<btDbvt>()) {}

BodyTree::~BodyTree() = default;

void BodyTree::Place(Body& body) {
    if (body.leaf && body.leaf->volume.Contain(ToVolume(body.bounds))) return;

    btDbvtVolume volume = ToVolume(body.bounds.Grown(kSlack));
    if (body.leaf) return tree->update(body.leaf, volume);
    body.leaf = tree->insert(volume, &body);
    // Bodies that arrive in rows would otherwise make a list of the tree.
    tree->optimizeIncremental(1);
}

void BodyTree::Remove(Body& body) {
    if (body.leaf) tree->remove(std::exchange(body.leaf, nullptr));
}

void BodyTree::Collect(const Extent& extent, LayerMask layers, std::vector<Body*>& found) const {
    if (tree->m_root) Search{extent, ToVolume(extent), layers, found}.Visit(*tree->m_root);
}

}  // namespace Engine
