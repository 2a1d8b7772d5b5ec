/// Tweens of the interface's own values. `Tween::Alpha` and `Tween::Tint` take graphics and groups as they are, and
/// `Tween::Scale` any node. The target, for `Tween::KillAll`, is the component.
#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

class Rect;
class ScrollView;

namespace UITween {

/// Of the anchored position.
Tween MoveY(const Ref<Rect>& rect, float to, float seconds);
Tween ScrollVertically(const Ref<ScrollView>& view, float to, float seconds);

}  // namespace UITween

}  // namespace Engine
