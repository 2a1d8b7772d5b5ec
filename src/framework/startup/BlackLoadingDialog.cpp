#include "framework/startup/BlackLoadingDialog.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::BlackLoadingDialog);

using namespace Engine;

namespace Orbisvale {

void BlackLoadingDialog::Describe(Fields<BlackLoadingDialog>& fields) {
    fields.Inherit<UIDialogBase>();
    fields.Add("imgForeground", &BlackLoadingDialog::imgForeground).Add("animator", &BlackLoadingDialog::animator);
}

Task<> BlackLoadingDialog::Show() {
    imgForeground->SetActive(true);
    animator->SetActive(false);
    return UIDialogBase::Show();
}

Task<> BlackLoadingDialog::Disappear() {
    constexpr float kRevealSeconds = 1.5f;
    co_await Wait::EndOfFrame();
    imgForeground->SetActive(false);
    animator->SetActive(true);
    co_await Wait::Seconds(kRevealSeconds);
    Hide();
}

}  // namespace Orbisvale
