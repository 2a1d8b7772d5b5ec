/*
 * Runs the deletion of a player's game data as a two-step confirmation: tick the toggle, then
 * press the delete button. Initialize wires the controls, and Show puts them back in their
 * starting state at each opening, with the parts the game has no use for hidden. DeleteAsync then
 * calls the backend, and only a successful reply leads on to closing the popup and signing out.
 */
#include "home/settings/DeletePopup.h"

#include "backend/account/AccountService.h"
#include "backend/api/ServiceAddresses.h"
#include "engine/core/Shared.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/HomeServices.h"

ENGINE_COMPONENT(DeletePopup);

using namespace Engine;
using namespace HomeServices;
using namespace Tovrin;

void DeletePopup::Describe(Fields<DeletePopup>& fields) {
    fields.Inherit<UIPopupBase>()
        .Add("deleteGroup", &DeletePopup::deleteGroup)
        .Add("rethinkButton", &DeletePopup::rethinkButton)
        .Add("deleteButton", &DeletePopup::deleteButton)
        .Add("understandToggle", &DeletePopup::understandToggle)
        .Add("transferGroup", &DeletePopup::transferGroup)
        .Add("cancelButton", &DeletePopup::cancelButton)
        .Add("transferButton", &DeletePopup::transferButton)
        .Add("hasNftGroup", &DeletePopup::hasNftGroup)
        .Add("removeNftToggle", &DeletePopup::removeNftToggle)
        .Add("eoaInput", &DeletePopup::eoaInput)
        .Add("confirmEOAInput", &DeletePopup::confirmEOAInput)
        .Add("errorText", &DeletePopup::errorText);
}

Task<> DeletePopup::Initialize(std::shared_ptr<IViewModelBase> vm) {
    rethinkButton->Bind(this, &DeletePopup::Hide, Orbisvale::EButtonSoundType::Negative);
    deleteButton->Bind(this, &DeletePopup::DeleteAsync);
    // Cleared first, so that initializing the popup again does not leave two handlers on the
    // toggle.
    understandToggle->changed.Clear();
    understandToggle->changed.Add(this, [this](bool understood) { deleteButton->SetInteractable(understood); });
    return UIPopupBase::Initialize(std::move(vm));
}

Task<> DeletePopup::Show() {
    HideUnusedParts();
    deleteGroup->SetActive(true);
    rethinkButton->GetNode()->SetActive(true);
    deleteButton->GetNode()->SetActive(true);
    understandToggle->SetOn(false);
    // Set directly, so the locked state does not depend on the toggle reporting a change when it
    // was already off.
    deleteButton->SetInteractable(false);
    return UIPopupBase::Show();
}

void DeletePopup::HideUnusedParts() {
    // Held as plain components so that one loop can hide them all; the two groups are nodes and
    // are handled below. Each may be absent from the template, hence the null checks.
    const Ref<Component> parts[] = {cancelButton, transferButton,  removeNftToggle,
                                    eoaInput,     confirmEOAInput, errorText};
    for (const Ref<Component>& part : parts) {
        if (part) part->GetNode()->SetActive(false);
    }
    if (transferGroup) transferGroup->SetActive(false);
    if (hasNftGroup) hasNftGroup->SetActive(false);
}

Task<> DeletePopup::DeleteAsync() {
    Loading::Hold overlay;
    const auto reply = co_await Api().DeleteAsync<BaseResponse>(APIDefines::USER_DELETE_ACCOUNT_API);
    overlay.Release();
    // A failed request leaves the popup open and the player signed in, so the button can be
    // pressed again.
    if (!reply) co_return;

    const auto account = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    // Read before SignOut, after which the mode no longer tells what the player had.
    const bool hadAccount = account->CurrentMode() == AccountService::Mode::Account;
    Hide();
    co_await account->SignOut();
    // A guest has no email login left over, so the notice would not apply.
    if (!hadAccount) co_return;

    const std::string notice =
        "Your game data has been deleted.\n\nYour Orbisvale Account (email login) still exists for other Orbisvale "
        "games. You can delete it at " +
        Shared<ServiceAddresses>().identity;
    UIService::ShowNotificationDialog(notice, "Account Deleted").Forget();
}
