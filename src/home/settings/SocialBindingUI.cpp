/*
 * Draws one account row in either of two states, chosen by whether the linked text is empty.
 */
#include "home/settings/SocialBindingUI.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/ImageLazyLoader.h"
#include "framework/ui/UIButtonBase.h"

ENGINE_COMPONENT(SocialBindingUI);

void SocialBindingUI::Describe(Engine::Fields<SocialBindingUI>& fields) {
    fields.Add("providerNameText", &SocialBindingUI::providerNameText)
        .Add("bindButton", &SocialBindingUI::bindButton)
        .Add("bindingStatusText", &SocialBindingUI::bindingStatusText)
        .Add("Provider", &SocialBindingUI::Provider)
        .Add("socialStatusText", &SocialBindingUI::socialStatusText)
        .Add("avatarLoader", &SocialBindingUI::avatarLoader);
}

void SocialBindingUI::ShowOrbisvaleAccount(const std::string& linkedEmail, std::function<void()> onLinkClicked) {
    // Undoes an earlier Hide, so a row can be reused.
    GetNode()->SetActive(true);
    providerNameText->SetText("Orbisvale Account");

    bindButton->Initialize({}, std::move(onLinkClicked));
    bindButton->SetButtonSoundType(Orbisvale::EButtonSoundType::Positive);
    // The button and the status text are never visible together: "" shows the button and hides the
    // text, while "Linked" or an address does the reverse. The caption is set either way.
    bindButton->GetNode()->SetActive(linkedEmail.empty());
    bindingStatusText->SetText("Link");

    socialStatusText->SetText(linkedEmail);
    socialStatusText->GetNode()->SetActive(!linkedEmail.empty());
    if (avatarLoader) avatarLoader->GetNode()->SetActive(false);
}
