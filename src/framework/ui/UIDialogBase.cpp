/*
 * Fills in a dialog's texts and closes it from its button. The setters return the dialog, so that
 * calls can be chained up to `Build`, which must run before the close button does anything. A
 * press then goes through `OnCloseButtonClick` to the callback and on to `Hide`.
 */
#include "framework/ui/UIDialogBase.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIButtonBase.h"

ENGINE_COMPONENT(NotificationDialog);
ENGINE_COMPONENT(LargeNotificationDialog);

void UIDialogBase::Describe(Engine::Fields<UIDialogBase>& fields) {
    fields.Add("titleText", &UIDialogBase::titleText)
        .Add("contentText", &UIDialogBase::contentText)
        .Add("closeButton", &UIDialogBase::closeButton);
}

UIDialogBase& UIDialogBase::SetTitle(const std::string& title) {
    titleText->SetText(title);
    return *this;
}

UIDialogBase& UIDialogBase::SetContent(const std::string& content) {
    contentText->SetText(content);
    return *this;
}

UIDialogBase& UIDialogBase::SetCloseButtonText(const std::string& buttonText) {
    closeButton->SetButtonText(buttonText);
    return *this;
}

UIDialogBase& UIDialogBase::SetCloseCallback(std::function<void()> onClose) {
    closeCallback = std::move(onClose);
    return *this;
}

UIDialogBase& UIDialogBase::Build() {
    // `OnCloseButtonClick` is virtual, so a subclass's override is what runs. `Bind` replaces
    // earlier handlers, so building twice still closes once.
    closeButton->Bind(this, &UIDialogBase::OnCloseButtonClick, Orbisvale::EButtonSoundType::Negative);
    return *this;
}

void UIDialogBase::OnCloseButtonClick() {
    // Guarded: a dialog that could not be closed would block the game for good.
    if (const auto callback = closeCallback) Engine::Guarded(callback);
    Hide();
}
