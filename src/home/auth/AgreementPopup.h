/// Shows the terms of service or the privacy policy: for consent, with Accept and Decline, or only to be read.
///
///     popup->SetTitle("Privacy Policy");
///     popup->SetViewMode(true).SetPageKey(AgreementPopup::PRIVACY_POLICY_KEY).Build().Show().Forget();
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/records/RecordPtr.h"
#include "framework/ui/UIPopupBase.h"

struct PageData;
namespace Engine {
class Rect;
}
namespace Tovrin {
class UIButtonBase;
}

class AgreementPopup : public UIPopupBase {
public:
    static constexpr std::string_view TERM_OF_SERVICE_KEY = "terms-of-service";
    static constexpr std::string_view PRIVACY_POLICY_KEY = "privacy";

    static void Describe(Engine::Fields<AgreementPopup>& fields);

    /// The caption of the button that declines.
    AgreementPopup& SetCloseButtonText(const std::string& buttonText);
    AgreementPopup& SetAcceptButtonText(const std::string& buttonText);
    /// The text above the page.
    virtual AgreementPopup& SetContent(const std::string& content);
    AgreementPopup& SetPageKey(std::string_view pageKey);
    AgreementPopup& SetCompletionSource(Engine::CompletionSource<bool> tcs);
    AgreementPopup& SetViewMode(bool viewOnly);
    /// Wires the buttons, and shows those of the mode.
    AgreementPopup& Build();
    /// For the page shown again after the player went back from declining it: keys and pad start where they were, on
    /// Decline, rather than on Accept.
    AgreementPopup& StartOnDecline();

    /// For consent: true when the page is accepted, now or earlier. Cancelled if the popup is cleared away unanswered.
    virtual Engine::Task<bool> ShowAsync();
    /// For reading. The popup is destroyed unseen when the page cannot be fetched.
    Engine::Task<> Show() override;

    // About the last `ShowAsync`, to be read as soon as it returns.
    bool WasAnswered() const { return wasAnswered; }
    bool LoadFailed() const { return loadFailed; }

protected:
    void OnScreenDestroyed() override;

private:
    Engine::Task<RecordPtr<PageData>> FetchPage();
    /// Accept works from here on, if the page has anything on it.
    void OnPageShown();
    Engine::Task<> OnAcceptButtonClick();
    void OnRejectButtonClick();
    void OnCloseButtonClick();
    void Answer(bool accepted);

    Engine::Ref<Tovrin::UIButtonBase> rejectButton;
    Engine::Ref<Tovrin::UIButtonBase> acceptButton;
    Engine::Ref<Tovrin::UIButtonBase> closeButton;
    Engine::Ref<Engine::Label> contentText;
    Engine::Ref<Engine::Rect> webviewArea;

    std::string currentPageKey;
    bool isViewOnly = false;
    std::optional<Engine::CompletionSource<bool>> completionSource;
    /// Accepting takes a request, and no second press may overtake it.
    bool wasPressed = false;
    bool wasAnswered = false;
    bool loadFailed = false;
};
