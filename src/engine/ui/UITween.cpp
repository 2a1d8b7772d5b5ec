/*
 * Builds tweens from a getter and a setter of one property, both bound to the target.
 */
#include "engine/ui/UITween.h"

#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

namespace Engine::UITween {
namespace {

template <class T, class Getter, class Setter, class Value>
Tween Property(const Ref<T>& target, Getter get, Setter set, Value to, float seconds) {
    // The bound functions hold this plain pointer, which does not keep the target alive; the
    // reference must not be null.
    T* object = &*target;
    return Tween::To(object, std::bind_front(get, object), std::bind_front(set, object), to, seconds);
}

}  // namespace

Tween MoveY(const Ref<Rect>& rect, float to, float seconds) {
    const auto get = [](Rect* moved) { return moved->AnchoredPosition().y; };
    // Reads x anew at each step, so a change to it during the tween is kept.
    const auto set = [](Rect* moved, float y) { moved->SetAnchoredPosition({moved->AnchoredPosition().x, y}); };
    return Property(rect, get, set, to, seconds);
}

Tween ScrollVertically(const Ref<ScrollView>& view, float to, float seconds) {
    return Property(view, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, to, seconds);
}

}  // namespace Engine::UITween
