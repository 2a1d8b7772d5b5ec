/*
 * Shows an address in a text field and copies it to the clipboard on request. The field is the
 * only place the address is kept, so the copy button reads it back from there.
 */
#include "home/shop/CheckoutAddressDialog.h"

#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/scene/Registration.h"
#include "engine/ui/TextField.h"
#include "framework/ui/UIButtonBase.h"

ENGINE_COMPONENT(CheckoutAddressDialog);

using namespace Engine;

namespace {

constexpr const char* kCopiedCaption = "Copied";

}  // namespace

void CheckoutAddressDialog::Describe(Fields<CheckoutAddressDialog>& fields) {
    fields.Inherit<UIDialogBase>().Add("addressField", &CheckoutAddressDialog::addressField);
    fields.Add("copyButton", &CheckoutAddressDialog::copyButton);
}

CheckoutAddressDialog& CheckoutAddressDialog::SetAddress(const std::string& address) {
    addressField->SetTextWithoutNotify(address);
    return *this;
}

CheckoutAddressDialog& CheckoutAddressDialog::Build() {
    UIDialogBase::Build();
    // Returning the derived type lets a caller go on chaining this dialog's own methods after
    // Build.
    copyButton->Bind(this, &CheckoutAddressDialog::OnCopyButtonClick, Orbisvale::EButtonSoundType::Positive);
    return *this;
}

void CheckoutAddressDialog::OnCopyButtonClick() {
    Shared<Input>().writeClipboard(addressField->GetText());
    copyButton->SetButtonText(kCopiedCaption);
}
