/// The transfers in flight, on one curl multi handle that the frame loop pumps.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/Http.h"

namespace Engine {

class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    ~HttpClient();

    Task<HttpResponse> Send(HttpRequest request, CancellationToken token);
    /// Moves the transfers on, and resumes nobody.
    void Pump();
    /// Resumes the tasks whose replies are in, in the order of their requests.
    void DeliverReplies();
    int PendingCount() const { return static_cast<int>(transfers.size()); }

    /// Set on a virtual clock; see `Http::RunInLockstep`.
    std::function<float(const HttpRequest&)> latency;

private:
    struct Transfer;

    void AwaitTransfer(const Transfer& transfer);

    void* multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace Engine
