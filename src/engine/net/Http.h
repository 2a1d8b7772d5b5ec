/// HTTP and HTTPS transfers that never block a frame. Certificates are verified; no other scheme is followed, and no
/// bearer goes to another host; replies are bounded in size.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"

namespace Engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Whole seconds. No request waits for ever: a stalled peer would hold its caller for good, so 0 or less means
    /// `kDefaultTimeoutSeconds`.
    int timeoutSeconds = kDefaultTimeoutSeconds;

    static constexpr int kDefaultTimeoutSeconds = 60;

    int TimeoutSeconds() const { return timeoutSeconds > 0 ? timeoutSeconds : kDefaultTimeoutSeconds; }
};

struct HttpResponse {
    /// 0 without a whole reply.
    int status = 0;
    std::string body;
    /// Empty on success. It contains "timeout" for a time-out and "unknown error" for a host that cannot be resolved
    /// or reached; for a status of 400 and up it is, for example, "HTTP/1.1 502 Bad Gateway".
    std::string error;

    bool Ok() const { return error.empty(); }
};

namespace Http {

/// Completes on a later frame, with a failure in `error`. It throws only `Cancelled`.
Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

/// A well-formed http or https address.
bool IsWebAddress(std::string_view url);
/// HTTPS, or HTTP on loopback: fit to carry a secret.
bool IsSecureAddress(std::string_view url);

/// For a virtual clock. From now on each frame waits for the transfers in flight, and replies arrive in the order of
/// their requests, each after the seconds of engine time that `latency` gives (or time out, if that is sooner).
void RunInLockstep(std::function<float(const HttpRequest&)> latency);
int PendingCount();

}  // namespace Http

}  // namespace Engine
