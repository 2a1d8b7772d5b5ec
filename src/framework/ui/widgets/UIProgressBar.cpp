/*
 * Finds its parts by child name when created, then shows each new value either as an image fill or
 * as a width, with the thumb following by width in both cases.
 */
#include "framework/ui/widgets/UIProgressBar.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"

ENGINE_COMPONENT(UIProgressBar);

using namespace Engine;

void UIProgressBar::Describe(Fields<UIProgressBar>& fields) {
    fields.Add("foreground", &UIProgressBar::foreground)
        .Add("thumb", &UIProgressBar::thumb)
        .Add("type", &UIProgressBar::type)
        .Add("maxWidth", &UIProgressBar::maxWidth);
    fields.Handler("UpdateValue", &UIProgressBar::UpdateValue);
}

void UIProgressBar::OnCreated() {
    // A child found by name replaces the reference set through the fields; otherwise that
    // reference stays.
    if (const Ref<Node> child = GetNode()->Find("FG")) foreground = Rect::Of(child);
    if (const Ref<Node> child = GetNode()->Find("FGThumb")) thumb = Rect::Of(child);
    if (foreground) foreGroundImg = foreground->GetComponent<Image>();
}

void UIProgressBar::UpdateValue(float value) {
    currentValue = value;
    // Negative values give width 0, but there is no upper limit: with maxWidth 200, a value of 1.5
    // gives 300.
    const float width = maxWidth * std::max(value, 0.0f);
    if (type != EFill::None) {
        foreGroundImg->fill = type;
        foreGroundImg->SetFillAmount(value);
    } else {
        foreground->SetWidth(width);
    }
    if (thumb) thumb->SetWidth(width);
}
