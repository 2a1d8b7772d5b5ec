#include "engine/animation/TrackTarget.h"

#include "engine/render/Renderer.h"

namespace Engine {
namespace {

using Access = TrackTarget::Access;

// clang-format off
Vector4 Pack(float value) { return Vector4(value); }
Vector4 Pack(Vector3 value) { return {value, 0}; }
Vector4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }
// clang-format on

template <class Value>
Value Unpack(const Vector4& packed) {
    if constexpr (std::is_arithmetic_v<Value>) {
        return static_cast<Value>(packed.x);
    } else if constexpr (std::is_same_v<Value, Color>) {
        return {packed.r, packed.g, packed.b, packed.a};
    } else {
        return Value(packed);
    }
}

template <class Owner, class Getter, class Holder, class Value>
Access Through(const Ref<Owner>& owner, Getter get, void (Holder::*set)(Value)) {
    if (!owner) return {};
    return {Pack((*owner.*get)()), [owner, set](const Vector4& packed) {
                if (owner) (*owner.*set)(Unpack<Value>(packed));
            }};
}

Access Find(const Ref<Node>& node, ETrackProperty property) {
    using enum ETrackProperty;
    switch (property) {
        case Position: return Through(node, &Node::LocalPosition, &Node::SetLocalPosition);
        case Rotation: return Through(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles);
        case Scale: return Through(node, &Node::LocalScale, &Node::SetLocalScale);
        case Active: return Through(node, &Node::IsActiveSelf, &Node::SetActive);
        case Alpha: return Through(node->GetComponent<Renderer>(), &Renderer::Alpha, &Renderer::SetAlpha);
        default: return Through(node->GetComponent<Renderer>(), &Renderer::GetColor, &Renderer::SetColor);
    }
    return {};
}

}  // namespace

TrackTarget::TrackTarget(const Ref<Node>& node, ETrackProperty property) {
    if (node) access = Find(node, property);
}

void TrackTarget::Write(const Vector4& value) {
    if (!Exists() || written == value) return;
    written = value;
    access.write(value);
}

}  // namespace Engine
