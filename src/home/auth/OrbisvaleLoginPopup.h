/// Signs in to an Orbisvale account with a code sent by e-mail, or moves a guest's progress onto one.
///
///     const auto popup = co_await UIService::CreatePopup<OrbisvaleLoginPopup>();
///     const bool linked = popup && co_await popup->ShowAsync(OrbisvaleLoginPopup::Purpose::LinkGuest);
#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "framework/ui/UIPopupBase.h"

namespace Engine {
class TextField;
}
namespace Tovrin {
class UIButtonBase;
}

class OrbisvaleLoginPopup : public UIPopupBase {
public:
    enum class Purpose { Login = 0, LinkGuest = 1 };

    static constexpr int ResendCooldownSeconds = 60;

    static void Describe(Engine::Fields<OrbisvaleLoginPopup>& fields);

    Engine::Task<> Initialize(std::shared_ptr<IViewModelBase> vm) override;
    /// True when the player ended up signed in, linked, or switched to the account's own player.
    Engine::Task<bool> ShowAsync(Purpose wanted);

protected:
    void OnScreenDestroyed() override;

private:
    void ShowEmailStep();
    void ShowCodeStep();
    Engine::Task<> SendCodeAsync();
    void OnCodeChanged(const std::string& value);
    Engine::Task<> VerifyAsync();
    static Engine::Task<bool> ConfirmSwitchToExistingPlayer();

    void StartResendCountdown();
    void StopResendCountdown() { resendCountdown.Cancel(); }
    Engine::Task<> RunResendCountdown(Engine::CancellationToken token);

    void SetMessage(const std::string& text);
    void Finish(bool success);
    void Complete(bool success);

    Engine::Ref<Engine::Node> emailStep;
    Engine::Ref<Engine::TextField> emailInput;
    Engine::Ref<Tovrin::UIButtonBase> sendCodeButton;
    Engine::Ref<Engine::Node> codeStep;
    Engine::Ref<Engine::Label> codeSentText;
    Engine::Ref<Engine::TextField> codeInput;
    Engine::Ref<Tovrin::UIButtonBase> verifyButton;
    Engine::Ref<Tovrin::UIButtonBase> resendButton;
    Engine::Ref<Engine::Label> resendButtonText;
    Engine::Ref<Tovrin::UIButtonBase> changeEmailButton;
    Engine::Ref<Engine::Label> messageText;
    Engine::Ref<Tovrin::UIButtonBase> closeButton;

    Purpose purpose = Purpose::Login;
    /// Where a code was last sent.
    std::string email;
    std::optional<Engine::CompletionSource<bool>> completion;
    Engine::CancellationSource resendCountdown;
};
