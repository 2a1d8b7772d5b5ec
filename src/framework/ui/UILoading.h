/// The loading overlay's view: a panel that fades in and out, and a spinning icon.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class UIGroup;
}

namespace Tovrin {

class UILoading : public Engine::Component {
public:
    static void Describe(Engine::Fields<UILoading>& fields);

    void Show();
    void Hide();

    void OnCreated() override;
    void OnUpdate() override;

private:
    Engine::Tween Fade(float from, float to);

    Engine::Ref<Engine::Node> loadingIcon;
    /// Seconds for one turn.
    float rotateTime = 0.5f;
    Engine::Ref<Engine::UIGroup> canvasGroup;
    Engine::Tween fade;
};

}  // namespace Tovrin
