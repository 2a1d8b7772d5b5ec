/// The client of the game's backend, and the keeper of the game session.
///
///     auto& api = ServiceLocator::GetPlainService<APIService>();
///     const auto reply = co_await api.GetAsync<AuthMeResponse>(APIDefines::AUTH_ME_API);
///     if (!reply) co_return;  // The player has been shown why.
///
/// Nothing is retried. A successful transfer whose text does not read as the record throws `Engine::JsonError` at the
/// await and leaves the loading overlay alone, so hold the overlay with a `Loading::Hold`.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backend/api/APIDefines.h"
#include "backend/records/AuthRecords.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/tasks/Task.h"
#include "framework/services/IService.h"

namespace Engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace Engine

namespace Tovrin {

class APIService : public IService {
public:
    template <class T>
    using Reply = Engine::Task<RecordPtr<T>>;
    /// Sees the envelope of a failed reply; true means that it has dealt with it, and no dialog is shown.
    using ErrorResponseHandler = std::function<bool(const BaseResponse&)>;
    using Token = std::optional<std::string>;

    /// For a caller that must carry on once the player has dismissed the error dialog of its request.
    struct ErrorDialogWatch {
        explicit ErrorDialogWatch(std::function<void()> onClosed) : onClosed(std::move(onClosed)) {}

        /// Waits for the sign-out, if the dialog leads to one; never runs if it quits the game.
        std::function<void()> onClosed;
        /// A request can come to nothing without one: an empty reply does.
        bool wasShown = false;
    };

    static constexpr int kTimeoutSeconds = 20;
    /// The backend's answer to a write that found no room on its disk.
    static constexpr int kInsufficientStorage = 507;
    /// Shown for it when the answer gives no words of its own.
    static constexpr const char* kDiskFullText =
        "There is no room left on the disk that holds the game's data. Free some space, then try again.";

    /// Raised after each request that the backend has carried out. Run-wide, so that a listener need not make the
    /// service.
    static Engine::Event<>& Succeeded();

    /// The base address followed by the route, exactly as given.
    static std::string AddressOf(std::string_view route);

    // Requests. `url` is a route, and a body is JSON text: `Engine::Json::Write(record)`, or "" for none.
    // Without `handleError` no dialog is shown, and a reply is returned whatever its `statusCode`.

    template <class T>
    Reply<T> GetAsync(std::string_view url, bool tokenRequired = true, bool handleError = true) {
        return Request<T>({"GET", AddressOf(url), std::nullopt, tokenRequired, handleError});
    }

    template <class T>
    Reply<T> PostAsync(std::string_view url, std::string data, bool tokenRequired = true, bool handleError = true) {
        return Request<T>({"POST", AddressOf(url), std::move(data), tokenRequired, handleError});
    }

    template <class T>
    Reply<T> PutAsync(std::string_view url, std::string data = "", bool tokenRequired = true, bool handleError = true) {
        return Request<T>({"PUT", AddressOf(url), std::move(data), tokenRequired, handleError});
    }

    template <class T>
    Reply<T> PutAsync(std::string_view url, std::span<const std::byte> body, bool tokenRequired = true,
                      bool handleError = true) {
        std::string data(reinterpret_cast<const char*>(body.data()), body.size());
        return PutAsync<T>(url, std::move(data), tokenRequired, handleError);
    }

    template <class T>
    Reply<T> PatchAsync(std::string_view url, std::string json, bool tokenRequired = true, bool handleError = true,
                        ErrorResponseHandler errorResponseHandler = nullptr,
                        std::shared_ptr<ErrorDialogWatch> errorDialog = nullptr) {
        return Request<T>({"PATCH", AddressOf(url), std::move(json), tokenRequired, handleError,
                           std::move(errorResponseHandler), std::move(errorDialog)});
    }

    template <class T>
    Reply<T> DeleteAsync(std::string_view url, bool tokenRequired = true, bool handleError = true) {
        return Request<T>({"DELETE", AddressOf(url), std::nullopt, tokenRequired, handleError});
    }

    // The session.

    /// Restores the stored session and renews it, even while it is still valid.
    Engine::Task<IService*> InitializeAsync() override;

    /// Expired or not.
    bool HasSession() const { return tokenData.has_value(); }
    /// As held, without any renewal.
    Token CurrentAccessToken() const;
    /// Good for at least 30 seconds, after a renewal if need be; none when the session is lost.
    Engine::Task<Token> GetAccessTokenAsync() { return GetAccessToken(); }

    /// Holds and stores a session. One that lacks a token or its expiry is refused: false, and nothing changes.
    bool SetAuthToken(const SerializedTokenData& session);
    void ClearSession();
    /// Changes whenever the session is replaced or dropped. Work done for the old session compares it after each
    /// wait, so as not to bring back a player who has left.
    int SessionRevision() const { return sessionRevision; }

private:
    struct Call {
        std::string method;
        std::string address;
        std::optional<std::string> body;
        bool tokenRequired = true;
        bool handleError = true;
        ErrorResponseHandler errorResponseHandler;
        std::shared_ptr<ErrorDialogWatch> errorDialog;
    };
    using AnyReply = std::shared_ptr<BaseResponse>;
    using ReplyParser = AnyReply (*)(std::string_view text);

    template <std::derived_from<BaseResponse> T>
    Reply<T> Request(Call call) {
        const ReplyParser parse = [](std::string_view text) -> AnyReply {
            return Engine::Json::Parse<std::shared_ptr<T>>(text);
        };
        co_return std::static_pointer_cast<T>(co_await SendRequest(std::move(call), parse));
    }

    struct Failure;

    // APIService.cpp: the pipeline.
    Engine::Task<AnyReply> SendRequest(Call call, ReplyParser parse);
    Engine::Task<> AddHeaders(Engine::HttpRequest* request);

    // APIServiceSession.cpp: renewal.
    Engine::Task<Token> GetAccessToken();
    Engine::Task<Token> RefreshSessionAsync();
    Engine::Task<Token> RefreshOnceAsync();
    std::vector<std::string> HeldSecrets() const;

    // APIServiceErrors.cpp: what the player sees of a failure.
    static void HandleFailedSend(const Call& call, const Engine::HttpResponse& response);
    static bool CheckForHTTPError(const Call& call, const Engine::HttpResponse& response);
    static Engine::Task<bool> CheckForResponseError(Call call, AnyReply response, int httpStatus, std::string body);
    static bool ShowStatusDialog(int status, const std::string& message, const Failure& failure);
    static void ReloadOrQuit();

    std::optional<SerializedTokenData> tokenData;
    std::optional<Engine::CompletionSource<Token>> refreshInFlight;
    int sessionRevision = 0;
};

}  // namespace Tovrin
