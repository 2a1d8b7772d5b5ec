/*
 * Turns a click on either button into an answer and then closes the dialog. The OK button gives
 * true, the close button false, through the completion source that ShowAsync stored. Without
 * ShowAsync there is no source, and only the callbacks report the click.
 */
#include "framework/ui/YesNoDialog.h"

#include "engine/scene/Registration.h"
#include "framework/ui/UIButtonBase.h"

ENGINE_COMPONENT(YesNoDialog);

using namespace Engine;

void YesNoDialog::Describe(Fields<YesNoDialog>& fields) {
    fields.Inherit<UIDialogBase>().Add("okButton", &YesNoDialog::okButton);
}

YesNoDialog& YesNoDialog::SetOkButtonText(const std::string& buttonText) {
    okButton->Initialize(buttonText);
    return *this;
}

YesNoDialog& YesNoDialog::SetOkCallback(std::function<void()> onOk) {
    okCallback = std::move(onOk);
    return *this;
}

YesNoDialog& YesNoDialog::Build() {
    UIDialogBase::Build();
    if (okButton) okButton->Bind(this, &YesNoDialog::OnOkButtonClick, Orbisvale::EButtonSoundType::Positive);
    return *this;
}

Task<> YesNoDialog::ShowAsync(CompletionSource<bool> answer) {
    // Stored before the dialog is shown, so that even the earliest click finds it.
    completionSource = std::move(answer);
    return Show();
}

void YesNoDialog::OnOkButtonClick() {
    if (completionSource) completionSource->TrySetResult(true);
    // A copy is called, so the callback may itself replace okCallback.
    if (const auto callback = okCallback) Guarded(callback);
    Hide();
}

void YesNoDialog::OnCloseButtonClick() {
    if (completionSource) completionSource->TrySetResult(false);
    UIDialogBase::OnCloseButtonClick();
}
