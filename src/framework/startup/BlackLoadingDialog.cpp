#include "framework/startup/BlackLoadingDialog.h"

#include "engine/scene/Registration.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIGroup.h"

ENGINE_COMPONENT(Orbisvale::BlackLoadingDialog);

using namespace Engine;

namespace Orbisvale {
namespace {

constexpr float kRevealSeconds = 1.5f;

}  // namespace

void BlackLoadingDialog::Describe(Fields<BlackLoadingDialog>& fields) {
    fields.Inherit<UIDialogBase>();
    fields.Add("imgForeground", &BlackLoadingDialog::imgForeground).Add("animator", &BlackLoadingDialog::animator);
}

Task<> BlackLoadingDialog::Show() {
    imgForeground->SetActive(true);
    animator->SetActive(false);
    co_await UIDialogBase::Show();
}

Task<> BlackLoadingDialog::Disappear() {
    co_await Wait::EndOfFrame();
    imgForeground->SetActive(false);
    animator->SetActive(true);
    // Real time, so that a battle that is paused at once is not left in the dark.
    Tween::Alpha(animator->GetComponent<UIGroup>(), 0, kRevealSeconds).Ease(EEase::OutCubic).InRealTime();
    co_await Wait::Seconds(kRevealSeconds);
    Hide();
}

}  // namespace Orbisvale
