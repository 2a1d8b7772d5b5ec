/// Scrolls the horizontal `ScrollView` on its node to one of the content's items.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Rect;
class ScrollView;
}  // namespace Engine

class AutoScroll : public Engine::Component {
public:
    void OnCreated() override;

    /// An item within its own width of either end takes the view right to that end.
    void ScrollTo(const Engine::Ref<Engine::Rect>& item);

private:
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::Rect> contentRect;
};
