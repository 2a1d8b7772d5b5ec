/*
 * Connects the settings controls to the services behind them. Initialize binds the buttons, loads
 * each slider from its stored preference, adds the statistics row and fills in the account row,
 * and then starts the base popup's own initialization. From then on a slider passes its value
 * straight to its audio service, while the two legal buttons both go through ShowPage, which
 * differs only in title, text and page key.
 */
#include "home/settings/SettingsPopup.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Slider.h"
#include "framework/audio/BGMService.h"
#include "framework/audio/SoundService.h"
#include "framework/audio/VoiceService.h"
#include "framework/services/GamePrefs.h"
#include "framework/ui/UIButtonBase.h"
#include "framework/ui/UIService.h"
#include "home/auth/AgreementPopup.h"
#include "home/settings/SocialBindingUI.h"

ENGINE_COMPONENT(SettingsPopup);

using namespace Engine;
using namespace Orbisvale;
using namespace Tovrin;

namespace {

// The title and content are taken by value because the coroutine may still be waiting for the
// popup after its caller has returned. The page key is only a view, so it must refer to text that
// outlives the call, as the AgreementPopup constants do.
Task<> ShowPage(std::string title, std::string content, std::string_view pageKey) {
    const Ref<AgreementPopup> popup = co_await UIService::CreatePopup<AgreementPopup>();
    if (!popup) co_return;
    popup->SetTitle(title);
    popup->SetCloseButtonText("Decline").SetAcceptButtonText("Accept").SetContent(content);
    popup->SetViewMode(true).SetPageKey(pageKey).Build().Show().Forget();
}

}  // namespace

void SettingsPopup::Describe(Fields<SettingsPopup>& fields) {
    fields.Inherit<UIPopupBase>()
        .Add("btnClose", &SettingsPopup::btnClose)
        .Add("btnSignOut", &SettingsPopup::btnSignOut)
        .Add("btnTermsOfService", &SettingsPopup::btnTermsOfService)
        .Add("btnPrivacyPolicy", &SettingsPopup::btnPrivacyPolicy)
        .Add("btnDeleteAccount", &SettingsPopup::btnDeleteAccount)
        .Add("bgmSlider", &SettingsPopup::bgmSlider)
        .Add("sfxSlider", &SettingsPopup::sfxSlider)
        .Add("voiceSlider", &SettingsPopup::voiceSlider)
        .Add("socialBindingUIs", &SettingsPopup::socialBindingUIs);
}

Task<> SettingsPopup::Initialize(std::shared_ptr<IViewModelBase> vm) {
    btnClose->Bind(this, &SettingsPopup::HidePopup, EButtonSoundType::Negative);
    btnSignOut->Bind(this, &SettingsPopup::OnButtonSignOutClicked);
    btnTermsOfService->Bind(this, &SettingsPopup::OnButtonTermsOfServiceClicked);
    btnPrivacyPolicy->Bind(this, &SettingsPopup::OnButtonPrivacyPolicyClicked);
    btnDeleteAccount->Bind(this, &SettingsPopup::OnButtonDeleteAccountClicked);

    BindVolume(*bgmSlider, kBgmVolumeKey, &SettingsPopup::OnBGMVolumeChanged);
    BindVolume(*sfxSlider, kSfxVolumeKey, &SettingsPopup::OnSFXVolumeChanged);
    BindVolume(*voiceSlider, kVoiceVolumeKey, &SettingsPopup::OnVoiceVolumeChanged);

    BuildAnalyticsRow();
    // Awaited, so the account row matches the current account before the base initialization
    // starts.
    co_await ReloadAccountRow();
    UIPopupBase::Initialize(std::move(vm)).Forget();
}

// Volumes

void SettingsPopup::BindVolume(Slider& slider, std::string_view preference, void (SettingsPopup::*onChanged)(float)) {
    // The order matters: old handlers go first, so that a second Initialize does not stack them,
    // and the new one is added only after the stored value is in place. Filling the slider
    // therefore does not send a volume to the service. Without a stored preference the slider
    // starts at kDefaultVolume.
    slider.changed.Clear();
    slider.SetValueWithoutNotify(GamePrefs::GetFloat(preference, kDefaultVolume));
    slider.changed.Add(this, onChanged);
}

// Here, as in the two handlers below, the value goes to the service alone; the popup itself reads
// the preference in BindVolume and does not write it.
void SettingsPopup::OnBGMVolumeChanged(float value) {
    ServiceLocator::GetPlainService<BGMService>().SetBGMVolume(value);
}

void SettingsPopup::OnSFXVolumeChanged(float value) {
    ServiceLocator::GetPlainService<SoundService>().SetVolume(value);
}

void SettingsPopup::OnVoiceVolumeChanged(float value) {
    ServiceLocator::GetPlainService<VoiceService>().SetVoiceVolume(value);
}

// Pages

Task<> SettingsPopup::OnButtonTermsOfServiceClicked() {
    return ShowPage(
        "Terms of Service",
        "By continuing, you agree to our Terms of Service and acknowledge that you have read our Term of Service.",
        AgreementPopup::TERM_OF_SERVICE_KEY);
}

Task<> SettingsPopup::OnButtonPrivacyPolicyClicked() {
    return ShowPage(
        "Privacy Policy",
        "By continuing, you agree to our Terms of Service and acknowledge that you have read our Privacy Policy.",
        AgreementPopup::PRIVACY_POLICY_KEY);
}
