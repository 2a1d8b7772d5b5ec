/// Gives the checkout page's address when no browser would open it, for the player to copy into one. The purchase
/// waits meanwhile, and coming back to the game finds the payment.
#pragma once

#include <string>

#include "framework/ui/UIDialogBase.h"

namespace Engine {
class TextField;
}

class CheckoutAddressDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<CheckoutAddressDialog>& fields);

    /// Shown in a field that can be selected but not changed.
    CheckoutAddressDialog& SetAddress(const std::string& address);
    CheckoutAddressDialog& Build() override;

private:
    void OnCopyButtonClick();

    Engine::Ref<Engine::TextField> addressField;
    Engine::Ref<Tovrin::UIButtonBase> copyButton;
};
