/// Volumes, the sharing of statistics, the legal pages and the account. The home screen and the pause popup open it.
#pragma once

#include <string_view>
#include <vector>

#include "framework/ui/UIPopupBase.h"

namespace Engine {
class Slider;
}  // namespace Engine
namespace Tovrin {
class UIButtonBase;
}

class SocialBindingUI;

class SettingsPopup : public UIPopupBase {
public:
    static void Describe(Engine::Fields<SettingsPopup>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    void HidePopup() { Hide(); }
    /// Leaves the volumes, the statistics and the two pages.
    void HideAccountButtonsInBattle();

private:
    static constexpr std::string_view AnalyticsRowName = "AnalyticsOptOutRow";
    static constexpr std::string_view AnalyticsLabel = "Share gameplay statistics";

    // SettingsPopup.cpp: volumes and pages.
    void BindVolume(Engine::Slider& slider, std::string_view preference, void (SettingsPopup::*onChanged)(float));
    void OnBGMVolumeChanged(float value);
    void OnSFXVolumeChanged(float value);
    void OnVoiceVolumeChanged(float value);
    Engine::Task<> OnButtonTermsOfServiceClicked();
    Engine::Task<> OnButtonPrivacyPolicyClicked();

    // SettingsPopupAnalytics.cpp: the statistics row, which is a clone of one of the popup's buttons.
    void BuildAnalyticsRow();
    Engine::Ref<Tovrin::UIButtonBase> FindFramedButtonTemplate() const;
    void UpdateAnalyticsLabel();
    void OnAnalyticsButtonClicked();

    // SettingsPopupAccount.cpp
    Engine::Task<> ReloadAccountRow();
    Engine::Task<> OnLinkAccountClicked();
    Engine::Task<> OnButtonSignOutClicked();
    Engine::Task<> OnButtonDeleteAccountClicked();

    Engine::Ref<Tovrin::UIButtonBase> btnClose;
    Engine::Ref<Tovrin::UIButtonBase> btnSignOut;
    Engine::Ref<Tovrin::UIButtonBase> btnTermsOfService;
    /// Shares a parent with the terms' button, and has room on its left for the statistics row.
    Engine::Ref<Tovrin::UIButtonBase> btnPrivacyPolicy;
    Engine::Ref<Tovrin::UIButtonBase> btnDeleteAccount;
    Engine::Ref<Engine::Slider> bgmSlider;
    Engine::Ref<Engine::Slider> sfxSlider;
    Engine::Ref<Engine::Slider> voiceSlider;
    /// The first is the platform account; any others are hidden.
    std::vector<Engine::Ref<SocialBindingUI>> socialBindingUIs;
    Engine::Ref<Engine::Label> analyticsButtonLabel;
};
