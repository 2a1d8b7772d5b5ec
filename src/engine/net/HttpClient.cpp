/*
 * Runs HTTP transfers on a curl multi handle without blocking, except in lockstep. Send wraps the
 * request in a Transfer, which sets up its own easy handle, and pumps at once. Pump lets curl work
 * and marks what has ended, while DeliverReplies, called separately, completes the tasks, so no
 * caller is resumed from inside curl or Send. With `latency` set, Send waits for the real reply
 * and then holds it back until its time on the engine's clock. The functions in Http forward to
 * one shared client.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/HttpText.h"

namespace Engine {

namespace {

// 16 * 1024 * 1024 = 16777216 bytes.
constexpr std::size_t kLargestReply = std::size_t{16} << 20;
constexpr long kMostRedirects = 8;
constexpr const char* kTimeoutError = "Request timeout";

std::size_t AppendToBody(char* bytes, std::size_t /*size*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl abort with CURLE_WRITE_ERROR, which
    // DescribeFailure words as a reply that is too large. A body of exactly the limit still
    // passes.
    if (body.size() + count > kLargestReply) return 0;
    body.append(bytes, count);
    return count;
}

std::string DescribeFailure(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return kTimeoutError;
        case CURLE_WRITE_ERROR: return "The reply is too large";
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR: return std::string("unknown error: ") + curl_easy_strerror(code);
        default: return curl_easy_strerror(code);
    }
}

}  // namespace

struct HttpClient::Transfer {
    Transfer(void* multi, HttpRequest sent) : multi(multi), request(std::move(sent)) {
        // Lets Pump get from curl's handle back to this object. Curl also keeps pointers to the
        // two bodies, so a Transfer must stay at one address; that is why it lives behind a
        // unique_ptr and cannot be copied.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // What began under TLS stays under it.
        const bool isSecure = Text::ToLower(request.url).starts_with("https:");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Loopback goes direct even where the environment names a proxy.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds()));
        // curl silently sends a request again when a reused connection dies, and a purchase must not go twice.
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        SetBody();
        SetHeaders();
        // Comes last, since the handle must be fully set up before the multi handle starts on it.
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle leaves the multi handle before it is cleaned up, and the header list is freed
        // last because curl does not copy it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void SetBody() {
        // A body given with GET is not sent.
        if (request.method == "GET") return;
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // A DELETE without a body goes out bare, whereas an empty PUT still gets a body of length
        // 0.
        if (request.method == "DELETE" && request.body.empty()) return;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Curl reads from this buffer without copying it, so `request.body` must not change while
        // the transfer runs. The size is given separately, so zero bytes in the body are sent as
        // well.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }

    void SetHeaders() {
        // A name without a value removes the header that curl may add by itself, and with it the
        // wait for the server's go-ahead before a large body.
        headers = curl_slist_append(headers, "Expect:");
        for (const auto& [name, value] : request.headers) {
            // A token comes from a peer, and a line break in it would add headers of the peer's choosing.
            const std::string line = name + ": " + value;
            // Cuts at the first line break: "X-Key: abc\r\nX-Other: 1" goes out as "X-Key: abc".
            // Curl copies the string, so the temporary may die here.
            headers = curl_slist_append(headers, line.substr(0, line.find_first_of("\r\n")).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    void Finish(CURLcode code) {
        finished = true;
        if (code != CURLE_OK) {
            // Replaces the whole response, so a body that broke off halfway is dropped and the
            // status stays 0.
            response = {.error = DescribeFailure(code)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // The body is kept beside the error, so a caller can read what the server said about it.
        if (status >= 400) response.error = HttpStatusLine(response.status);
    }

    void* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpResponse response;
    CancellationToken token;
    CompletionSource<HttpResponse> reply;
    bool finished = false;
    /// The engine's real time before which the reply is held back.
    double notBefore = 0;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Each Transfer detaches itself from `multi` as it dies, so they must go before the handle
    // does.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken token) {
    // The reference outlives growth of the vector, because what moves is the pointer and not the
    // Transfer.
    Transfer& transfer = *transfers.emplace_back(std::make_unique<Transfer>(multi, std::move(request)));
    transfer.token = std::move(token);
    // Started now, so that a request made while quitting or suspending is on its way.
    Pump();
    if (latency) {
        // One at a time, so that the server too meets them in order.
        AwaitTransfer(transfer);
        const float delay = latency(transfer.request);
        // With a limit of 60, a delay of 75 holds the reply for 60 seconds and swaps it for a
        // time-out, though the server has answered; a delay of 2 delivers the real reply after 2.
        const auto limit = static_cast<float>(transfer.request.TimeoutSeconds());
        const bool timesOut = delay >= limit;
        transfer.notBefore = Time::RealNow() + (timesOut ? limit : delay);
        if (timesOut) transfer.response = {.error = kTimeoutError};
    }
    return transfer.reply.GetTask();
}

void HttpClient::Pump() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
}

void HttpClient::AwaitTransfer(const Transfer& transfer) {
    while (!transfer.finished) {
        // Sleeps until a socket stirs, for at most 100 ms, so that curl's own time-outs are
        // noticed as well.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        Pump();
    }
}

void HttpClient::DeliverReplies() {
    if (transfers.empty()) return;
    Pump();
    std::vector<std::unique_ptr<Transfer>> due;
    // Due transfers are moved out first and answered afterwards, since a resumed task may call
    // Send and so change `transfers`. Moving leaves null behind, which is what marks an entry for
    // erasure. A cancelled transfer does not wait for its reply, and is taken off curl when `due`
    // is destroyed.
    std::erase_if(transfers, [&](std::unique_ptr<Transfer>& transfer) {
        const bool arrived = transfer->finished && Time::RealNow() >= transfer->notBefore;
        if (arrived || transfer->token.IsCancelled()) due.push_back(std::move(transfer));
        return transfer == nullptr;
    });
    for (const auto& transfer : due) {
        // Asked again here, as a task resumed earlier in this loop may have cancelled this one.
        if (transfer->token.IsCancelled()) transfer->reply.TrySetException(std::make_exception_ptr(Cancelled()));
        transfer->reply.TrySetResult(std::move(transfer->response));
    }
}

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token) {
    return Shared<HttpClient>().Send(std::move(request), std::move(token));
}

void Http::RunInLockstep(std::function<float(const HttpRequest&)> latency) {
    Shared<HttpClient>().latency = std::move(latency);
}

int Http::PendingCount() {
    return Shared<HttpClient>().PendingCount();
}

}  // namespace Engine
