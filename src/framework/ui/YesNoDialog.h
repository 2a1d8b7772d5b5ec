/// A question with an OK button and a close button. `UIService::Ask` creates, shows and awaits one in a single call.
#pragma once

#include <optional>

#include "framework/ui/UIDialogBase.h"

class YesNoDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<YesNoDialog>& fields);

    /// Clears the button's handlers, so it comes before `Build`.
    YesNoDialog& SetOkButtonText(const std::string& buttonText);
    YesNoDialog& SetOkCallback(std::function<void()> onOk);
    YesNoDialog& Build() override;
    /// Done once the dialog is visible. The answer arrives through `answer`, or never if the dialog is cleared away.
    Engine::Task<> ShowAsync(Engine::CompletionSource<bool> answer);

protected:
    void OnCloseButtonClick() override;

private:
    void OnOkButtonClick();

    Engine::Ref<Tovrin::UIButtonBase> okButton;
    std::function<void()> okCallback;
    std::optional<Engine::CompletionSource<bool>> completionSource;
};
