#include "framework/ui/UILoading.h"

#include "engine/scene/Registration.h"
#include "engine/ui/UIGroup.h"

ENGINE_COMPONENT(Tovrin::UILoading);

using namespace Engine;

namespace Tovrin {

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void UILoading::Describe(Fields<UILoading>& fields) {
    fields.Add("loadingIcon", &UILoading::loadingIcon).Add("rotateTime", &UILoading::rotateTime);
}

void UILoading::OnCreated() {
    canvasGroup = GetComponent<UIGroup>();
}

void UILoading::OnUpdate() {
    loadingIcon->Rotate(kForward * (360 / rotateTime * Time::Delta()));
}

void UILoading::Show() {
    GetNode()->SetActive(true);
    if (canvasGroup->Alpha() <= 0.5f) canvasGroup->SetAlpha(0);
    canvasGroup->blocksPointer = true;
    Fade(0, 1);
}

void UILoading::Hide() {
    // The work is done: a tap on the view that has just appeared should not be lost to the fade.
    canvasGroup->blocksPointer = false;
    Fade(canvasGroup->Alpha(), 0).OnComplete([this] { GetNode()->SetActive(false); });
}

Tween UILoading::Fade(float from, float to) {
    fade.Kill();
    fade = Tween::Value(this, from, to, kFadeSeconds, [this](float alpha) { canvasGroup->SetAlpha(alpha); });
    return fade.InRealTime();
}

}  // namespace Tovrin
