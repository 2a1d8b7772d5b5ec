#include "backend/account/AccountService.h"
#include "backend/api/APIService.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/Application.h"
#include "framework/services/ServiceLocator.h"
#include "framework/ui/ErrorRequest.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIService.h"

namespace Tovrin {
namespace {

namespace Log = Engine::Log;
namespace Text = Engine::Text;

constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kBadGateway = 502;
/// Only ever a body's `statusCode`.
constexpr int kForcedSignOut = 4107;

constexpr const char* kSessionLostText = "This account has logged into another device. Please login again.";
constexpr const char* kBannedText = "Your account has been banned. \nPlease contact Support Team for more details.";
constexpr const char* kUnavailableText = "Cannot connect to server. Please try again later.";
constexpr const char* kUnreachableText =
    "Unable to connect to the server. \nPlease check your network connection and try again.";

bool Mentions(const Engine::HttpResponse& response, std::string_view words) {
    return Text::Contains(Text::ToLower(response.error), words);
}

std::string FailureMessage(const Engine::HttpResponse& response) {
    return Text::IsBlank(response.body) ? response.error : response.error + "\n" + response.body;
}

std::shared_ptr<BaseResponse> ReadEnvelope(const Engine::HttpResponse& response) {
    return Engine::Json::TryParse<std::shared_ptr<BaseResponse>>(response.body).value_or(nullptr);
}

/// The two keys of the envelope that every reply of the backend carries, each as far as a reply holds it.
struct EnvelopeKeys {
    std::optional<int> statusCode;
    std::optional<bool> success;

    static void Describe(Engine::Fields<EnvelopeKeys>& fields) {
        fields.Add("statusCode", &EnvelopeKeys::statusCode).Add("success", &EnvelopeKeys::success);
    }
};

/// "statusCode and success", or whichever of the two the reply lacks; empty when it has both.
std::string MissingEnvelopeKeys(std::string_view body) {
    const auto keys = Engine::Json::TryParse<EnvelopeKeys>(body).value_or(EnvelopeKeys{});
    std::vector<std::string> missing;
    if (!keys.statusCode) missing.emplace_back("statusCode");
    if (!keys.success) missing.emplace_back("success");
    return Text::Join(missing, " and ");
}

/// An outage during a renewal also ends here, so a guest must be able to come back to the same player.
Engine::Task<> SignOutAfterLostSession(std::function<void()> afterwards) {
    const auto accounts = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    co_await accounts->SignOut(AccountService::EGuestSecret::Keep);
    afterwards();
}

Engine::Task<> SignOutOnBackendsOrder(std::string reason) {
    const auto accounts = co_await ServiceLocator::GetSceneServiceAsync<AccountService>();
    if (!accounts || !accounts->IsAuthenticated()) co_return;
    accounts->SignOut().Forget();
    Log::Info("User signed out due to error: {}", reason);
}

}  // namespace

/// What every error dialog needs to know of the request that it is about.
struct APIService::Failure {
    Failure(const Call& call, int httpStatus)
        : where(ErrorRequest::For(call.address, httpStatus)), watch(call.errorDialog) {}

    /// Notes that a dialog is being shown, and gives what its caller wants done when it closes.
    std::function<void()> BeginDialog() const {
        if (!watch) return [] {};
        watch->wasShown = true;
        return watch->onClosed;
    }

    void Show(std::string message, const char* code, const char* title = "Error") const {
        UIService::ShowErrorDialog(std::move(message), BeginDialog(), title, "OK", code, where).Forget();
    }

    ErrorRequest where;
    std::shared_ptr<ErrorDialogWatch> watch;
};

void APIService::HandleFailedSend(const Call& call, const Engine::HttpResponse& response) {
    const std::string reason = FailureMessage(response);
    Log::Error("Error from {} {}: {}", call.method, call.address, reason);
    if (!call.handleError) return;

    const Failure failure(call, response.status);
    const auto envelope = ReadEnvelope(response);
    const std::string message = envelope ? envelope->message : "";
    if (ShowStatusDialog(response.status, message, failure)) return;

    Loading::Close(/*force=*/true);
    Log::Error("Error from {} {}: message [{}], error [{}]", call.method, call.address, reason, response.error);
    if (Mentions(response, "timeout")) return failure.Show("Request timeout", "request_timeout");
    if (Mentions(response, "unknown error")) {
        return failure.Show(kUnreachableText, "network_unreachable", "Network Error");
    }
    if (envelope && call.errorResponseHandler && call.errorResponseHandler(*envelope)) return;
    if (response.status == kInsufficientStorage) {
        return failure.Show(message.empty() ? kDiskFullText : message, "disk_full", "Disk Full");
    }
    if (!message.empty()) return failure.Show(message, "api_error");
    failure.Show(reason, "request_failed");
}

/// A second line of defence: the transfer should have reported each of these as a failure.
bool APIService::CheckForHTTPError(const Call& call, const Engine::HttpResponse& response) {
    if (response.status > 0 && response.status < 400) return false;

    const std::string message =
        Mentions(response, "timeout")
            ? fmt::format("{} request to {} timed out after {} seconds", call.method, call.address, kTimeoutSeconds)
            : fmt::format("{} request to {} failed with error: {}", call.method, call.address, response.error);
    const char* code = Text::Contains(message, "timed out") ? "request_timeout" : "request_failed";
    Failure(call, response.status).Show(message, code);
    return true;
}

Engine::Task<bool> APIService::CheckForResponseError(Call call, AnyReply response, int httpStatus, std::string body) {
    if (!response || response->statusCode == 200) co_return false;

    // Another server, or a proxy, may answer in a shape of its own; the dialog then has nothing of the backend's to
    // say.
    if (const std::string missing = MissingEnvelopeKeys(body); !missing.empty()) {
        Log::Error("The reply to {} {} is not the backend's: it has no {}", call.method, call.address, missing);
    }

    if (response->statusCode == kForcedSignOut) co_await SignOutOnBackendsOrder(response->message);
    // Unlike a failed send, an ordinary error in the body leaves the overlay to the caller.
    const Failure failure(call, httpStatus);
    if (!ShowStatusDialog(response->statusCode, response->message, failure))
        failure.Show(response->message, "api_error");
    co_return true;
}

/// The three statuses that mean the same from HTTP and from a reply's body. False for any other.
bool APIService::ShowStatusDialog(int status, const std::string& message, const Failure& failure) {
    if (status != kUnauthorized && status != kForbidden && status != kBadGateway) return false;

    Loading::Close(/*force=*/true);
    const ErrorRequest& where = failure.where;
    const std::function<void()> afterwards = failure.BeginDialog();
    if (status == kUnauthorized) {
        const auto signOut = [afterwards] { SignOutAfterLostSession(afterwards).Forget(); };
        const std::string text = message.empty() ? kSessionLostText : message;
        UIService::ShowLargeErrorDialog(text, signOut, "Error", "OK", "session_lost", where).Forget();
    } else if (status == kForbidden) {  // The backend has no other use for this status than a ban.
        UIService::ShowErrorDialog(kBannedText, &ReloadOrQuit, "Account Banned", "OK", "account_banned", where)
            .Forget();
    } else {
        UIService::ShowLargeErrorDialog(kUnavailableText, afterwards, "Error", "OK", "server_unavailable", where)
            .Forget();
    }
    return true;
}

void APIService::ReloadOrQuit() {
    Engine::Application::Current().Quit();
}

}  // namespace Tovrin
