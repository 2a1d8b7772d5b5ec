/// The title screen: signs the player in, asks for consent, and leads on to the home screen.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/UIScreenBase.h"

namespace Engine {
class Label;
}
namespace Tovrin {
class UIButtonBase;
}

class AuthenticationScreen : public UIScreenBase {
public:
    enum class AgreementOutcome { Accepted = 0, SignedOut = 1, Unavailable = 2 };

    static constexpr const char* AccountButtonLabel = "Orbisvale Account";

    static void Describe(Engine::Fields<AuthenticationScreen>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    /// With a stored session this lasts until consent has been given or refused.
    Engine::Task<> Show() override;

private:
    /// One page to agree to.
    struct AgreementStep {
        std::string_view pageKey;
        std::string title;
        std::string content;
        // What analytics calls it.
        std::string step;
        int index = 0;
    };

    void ShowLoginGroup();
    void ShowStartGroup();

    Engine::Task<> OnGuestLogin();
    Engine::Task<> OnAccountLogin();
    Engine::Task<> OnSignedIn();
    // Both are false when the backend did not deliver.
    static Engine::Task<bool> FetchProfile();
    static Engine::Task<bool> InitUserData();

    Engine::Task<> OnStartGameButtonClicked();
    Engine::Task<> OnCloseButtonClicked();

    // AuthenticationScreenConsent.cpp
    Engine::Task<> ShowAgreementFlow();
    Engine::Task<AgreementOutcome> ShowAgreementStep(AgreementStep step);
    static Engine::Task<bool> OfferRetry(std::string title);
    static Engine::Task<bool> ConfirmDeclineSignsOut();
    static void TrackConsentStep(const AgreementStep& step, const char* result);

    Engine::Ref<Tovrin::UIButtonBase> guestLoginButton;
    Engine::Ref<Tovrin::UIButtonBase> accountLoginButton;
    // Both are optional, and hidden.
    Engine::Ref<Tovrin::UIButtonBase> twitterLoginButton;
    Engine::Ref<Tovrin::UIButtonBase> facebookLoginButton;
    Engine::Ref<Tovrin::UIButtonBase> closeButton;
    Engine::Ref<Engine::Node> loginGroup;
    Engine::Ref<Engine::Node> startGameGroup;
    Engine::Ref<Tovrin::UIButtonBase> startGameButton;
    /// A second way to the account sign-in.
    Engine::Ref<Tovrin::UIButtonBase> socialLoginButton;
    /// Optional. What it does is up to the template.
    Engine::Ref<Tovrin::UIButtonBase> socialLoginCloseButton;
    Engine::Ref<Engine::Label> welcomeText;
};
