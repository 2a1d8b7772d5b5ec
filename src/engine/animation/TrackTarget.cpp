/*
 * Gives a track one Vector4 view of a property, whatever its type or owner. On construction Find
 * picks the getter and setter, and Through reads the present value as the rest value and wraps the
 * setter. Write later passes values to that wrapper, which narrows them again.
 */
#include "engine/animation/TrackTarget.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIGroup.h"

namespace Engine {
namespace {

using Access = TrackTarget::Access;

// A single number fills all four places, and Narrow takes it back from x. A bool comes here too,
// as 1 or 0.
Vector4 Widen(float value) {
    return Vector4(value);
}
Vector4 Widen(Vector2 value) {
    return {value, 0, 0};
}
Vector4 Widen(Vector3 value) {
    return {value, 0};
}
Vector4 Widen(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class Value>
Value Narrow(const Vector4& wide) {
    if constexpr (std::is_arithmetic_v<Value>) {
        // For a bool anything but 0 is true, so a blended 0.3 still switches a node on.
        return static_cast<Value>(wide.x);
    } else if constexpr (std::is_same_v<Value, Color>) {
        return {wide.r, wide.g, wide.b, wide.a};
    } else {
        return Value(wide);
    }
}

// `Holder` differs from `Owner` when the setter is inherited, as its pointer then names the base
// class.
template <class Owner, class Getter, class Holder, class Value>
Access Through(const Ref<Owner>& owner, Getter get, void (Holder::*set)(Value)) {
    if (!owner) return {};
    return {Widen((*owner.*get)()), [owner, set](const Vector4& wide) {
                // Tested at each write, since the owner may be gone by then.
                if (owner) (*owner.*set)(Narrow<Value>(wide));
            }};
}

// Needs a node, which the constructor checks.
Access Find(const Ref<Node>& node, ETrackProperty property) {
    using enum ETrackProperty;
    switch (property) {
        case Position: return Through(node, &Node::LocalPosition, &Node::SetLocalPosition);
        case Rotation: return Through(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles);
        case Scale: return Through(node, &Node::LocalScale, &Node::SetLocalScale);
        case Active: return Through(node, &Node::IsSwitchedOn, &Node::SetActive);
        case AnchoredPosition:
            return Through(node->GetComponent<Rect>(), &Rect::AnchoredPosition, &Rect::SetAnchoredPosition);
        case Size: return Through(node->GetComponent<Rect>(), &Rect::Size, &Rect::SetSize);
        case Fill: return Through(node->GetComponent<Image>(), &Image::FillAmount, &Image::SetFillAmount);
        // The first one found is keyed, so on a node with both a group and a graphic the group
        // fades.
        case Alpha:
            if (const auto group = node->GetComponent<UIGroup>())
                return Through(group, &UIGroup::Alpha, &UIGroup::SetAlpha);
            if (const auto graphic = node->GetComponent<Graphic>())
                return Through(graphic, &Graphic::Alpha, &Graphic::SetAlpha);
            return Through(node->GetComponent<Renderer>(), &Renderer::Alpha, &Renderer::SetAlpha);
        case Color:
            if (const auto graphic = node->GetComponent<Graphic>())
                return Through(graphic, &Graphic::GetColor, &Graphic::SetColor);
            return Through(node->GetComponent<Renderer>(), &Renderer::GetColor, &Renderer::SetColor);
    }
    return {};
}

}  // namespace

TrackTarget::TrackTarget(const Ref<Node>& node, ETrackProperty property) {
    if (node) access = Find(node, property);
}

void TrackTarget::Write(const Vector4& value) {
    // Compares with the last value written, not with what the node holds now. After other code has
    // changed the node, the same value is skipped until ForgetWritten is called.
    if (!Exists() || written == value) return;
    written = value;
    access.write(value);
}

}  // namespace Engine
