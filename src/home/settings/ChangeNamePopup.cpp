/*
 * Lets the player type a new name, tidies its end while it is typed, and sends it to the backend.
 * The change handler corrects the field and decides whether the finish button can be pressed. A
 * successful reply replaces the session's user data, announces the change and closes the popup; a
 * failure leaves it open with the text still there.
 */
#include "home/settings/ChangeNamePopup.h"

#include "engine/core/Text.h"
#include "engine/scene/Registration.h"
#include "engine/ui/TextField.h"
#include "framework/dispatcher/MessageSender.h"
#include "framework/ui/UIButtonBase.h"
#include "home/HomeServices.h"

ENGINE_COMPONENT(ChangeNamePopup);

using namespace Engine;
using namespace HomeServices;
using namespace Orbisvale;
using namespace Tovrin;

namespace {

// A space does not count here, so the key filter has to allow it separately.
bool BelongsInName(char32_t character) {
    return Text::IsLetter(character) || Text::IsDigit(character) || character == U'-' || character == U'_';
}

}  // namespace

void ChangeNamePopup::Describe(Fields<ChangeNamePopup>& fields) {
    fields.Inherit<UIPopupBase>()
        .Add("nameInput", &ChangeNamePopup::nameInput)
        .Add("rethinkButton", &ChangeNamePopup::rethinkButton)
        .Add("finishButton", &ChangeNamePopup::finishButton)
        .Add("closeButton", &ChangeNamePopup::closeButton)
        .Add("carretObject", &ChangeNamePopup::carretObject);
    fields.Handler("OnFinishButtonClicked", &ChangeNamePopup::OnFinishButtonClicked);
}

Task<> ChangeNamePopup::Initialize(std::shared_ptr<IViewModelBase> vm) {
    rethinkButton->Bind(this, &ChangeNamePopup::OnRethinkButtonClicked);
    finishButton->Bind(this, &ChangeNamePopup::OnFinishButtonClicked, EButtonSoundType::Positive);
    closeButton->Bind(this, &ChangeNamePopup::HidePopup, EButtonSoundType::Negative);
    // Clearing first keeps a repeated Initialize from adding the handler twice.
    nameInput->changed.Clear();
    nameInput->changed.Add(this, &ChangeNamePopup::OnNameInputChanged);
    // A space between words stays, since only the end of the trimmed name is looked at.
    nameInput->keyFilter = [](char32_t character) { return BelongsInName(character) || character == U' '; };

    nameInput->SetText("");
    finishButton->SetInteractable(false);
    return UIPopupBase::Initialize(std::move(vm));
}

Task<> ChangeNamePopup::Show() {
    co_await UIPopupBase::Show();
    // The field takes focus only after the base class has finished showing the popup.
    nameInput->Focus();
}

void ChangeNamePopup::OnNameInputChanged(const std::string& nameText) {
    // Decoding makes each element a whole character, so pop_back cannot cut one that takes several
    // bytes in half.
    std::u32string name = Text::Decode(Text::Trim(nameText));
    if (!name.empty() && !BelongsInName(name.back())) {
        // "Bob!?" becomes "Bob!", the handler runs again for that text, and the field ends up with
        // "Bob".
        name.pop_back();
        // This comes back here, and so clears a whole run of them.
        nameInput->SetText(Text::Encode(name));
    }
    // The field is read again because nameText may be older than the correction above.
    finishButton->SetInteractable(!Text::IsBlank(nameInput->GetText()));
}

void ChangeNamePopup::OnRethinkButtonClicked() {
    nameInput->SetText("");
    nameInput->Focus();
}

Task<> ChangeNamePopup::OnFinishButtonClicked() {
    const std::string typed = nameInput->GetText();
    // A blank or unchanged name sends no request and leaves the popup open. The user data can be
    // null, in which case the comparison is skipped.
    if (Text::IsBlank(typed) || (GameData().UserData && typed == GameData().UserData->username)) co_return;
    Log::Info("Name changed to: {}", typed);

    const auto reply = co_await Api().PutAsync<AuthMeResponse>(
        APIDefines::USER_CHANGE_NAME_API, Json::Write(ChangeNameDataRequest{.username = Text::Trim(typed)}));
    // No reply, a reply with an error text and a reply without data all count as failure, and the
    // stored user data is left alone.
    if (!reply || !reply->error.empty() || !reply->data) co_return Log::Error("Failed to change name.");

    // The new data must be stored before the message goes out, so that a receiver reading the
    // session finds the new name.
    GameData().UserData = reply->data;
    Dispatcher::MessageSender::SendMessage(MessageIds::kUsernameUpdated);
    Hide();
}
