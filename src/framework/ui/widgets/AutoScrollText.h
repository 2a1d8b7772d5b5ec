/// Steps the `ScrollView` on its node through the lines of the first label in its content, round and round and in real
/// time, so that a text longer than its box can be read without a touch.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Label;
class ScrollView;
}  // namespace Engine

class AutoScrollText : public Engine::Component {
public:
    static void Describe(Engine::Fields<AutoScrollText>& fields);

    /// From the top. Call it after each change of the text.
    void StartScroll();
    void StopScroll() { CleanUp(); }

    void OnCreated() override { FindParts(); }
    void OnDisabled() override { CleanUp(); }
    void OnDestroyed() override { CleanUp(); }

private:
    void FindParts();
    Engine::Task<> ScrollLoop(Engine::CancellationToken token);
    void CleanUp();

    float scrollTimePerLine = 1.5f;
    float tweenDuration = 0.3f;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::Label> scrollText;
    Engine::CancellationSource cts;
    Engine::Tween currentTween;
};
