/// A bar made of the child "FG" and, optionally, the child "FGThumb".
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

class UIProgressBar : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIProgressBar>& fields);

    void UpdateValue(float value);
    float CurrentValue() const { return currentValue; }
    /// Does not redraw.
    void SetCurrentValue(float value) { currentValue = value; }

    void OnCreated() override;

private:
    Engine::Ref<Engine::Rect> foreground;
    Engine::Ref<Engine::Rect> thumb;
    /// With a fill, the image is filled; with none, it is resized.
    Engine::EFill type = Engine::EFill::None;
    Engine::Ref<Engine::Image> foreGroundImg;
    float maxWidth = 0;
    float currentValue = 0;
};
