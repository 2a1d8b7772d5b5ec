/// The base of dialogs, which lie over everything. Their templates extend "Common/Dialog".
///
///     dialog->SetTitle(title).SetContent(text).SetCloseButtonText("OK").Build().Show().Forget();
#pragma once

#include <functional>
#include <string>

#include "framework/ui/UIScreenBase.h"

namespace Engine {
class Label;
}
namespace Tovrin {
class UIButtonBase;
}

class UIDialogBase : public UIScreenBase {
public:
    static void Describe(Engine::Fields<UIDialogBase>& fields);

    virtual UIDialogBase& SetTitle(const std::string& title);
    virtual UIDialogBase& SetContent(const std::string& content);
    virtual UIDialogBase& SetCloseButtonText(const std::string& buttonText);
    /// Runs when the close button is pressed, just before the dialog hides.
    virtual UIDialogBase& SetCloseCallback(std::function<void()> onClose);
    /// Wires the buttons.
    virtual UIDialogBase& Build();

protected:
    virtual void OnCloseButtonClick();

    Engine::Ref<Engine::Label> titleText;
    Engine::Ref<Engine::Label> contentText;
    Engine::Ref<Tovrin::UIButtonBase> closeButton;

private:
    std::function<void()> closeCallback;
};

/// A message with one button.
class NotificationDialog : public UIDialogBase {};

/// The same, with room for a server's long texts.
class LargeNotificationDialog : public UIDialogBase {};
