/*
 * Sends requests through Http to a real server on loopback, which runs on its own thread and can
 * echo, fail, redirect, stall, break off or send without end. Fetch runs frames until the task is
 * done, so a test reads like a plain call. One fixture puts the same server on the harness's
 * virtual clock to reach long time-outs quickly. The last test needs no server, as it judges
 * addresses alone.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "support/engine/EngineHarness.h"

using namespace Engine;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    explicit HttpTest(bool lockstep = false) : harness({.lockstepHttp = lockstep}) {
        // Replies with method, Authorization and body between bars, so one comparison shows all
        // that arrived.
        const auto echo = [](const Request& in, Response& out) {
            out.body = in.method + "|" + in.get_header_value("Authorization") + "|" + in.body;
        };
        peer.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Patch("/echo", echo);
        peer.Get("/broken", [](const Request&, Response& out) { out.status = 502, out.body = "sorry"; });
        peer.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        // Keeps a thread of the server until the fixture ends, long after the client may have
        // given up.
        peer.Get("/stall", [this](const Request&, Response&) { released.wait(); });
        peer.Get("/cut", [](const Request&, Response& out) {
            // Promises 100 bytes, writes one and returns false, which breaks the transfer off in
            // the middle.
            out.set_content_provider(100, "text/plain",
                                     [](size_t, size_t, auto& sink) { return sink.write("x", 1) && false; });
        });
        peer.Get("/endless", [](const Request&, Response& out) {
            out.set_chunked_content_provider("application/octet-stream", [](size_t, auto& sink) {
                return sink.write(std::string(1 << 16, 'x').data(), 1 << 16);
            });
        });
        port = std::to_string(peer.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { peer.listen_after_bind(); });
        while (!peer.is_running()) std::this_thread::yield();
    }

    ~HttpTest() override {
        // Must come first: a handler still waiting in /stall would keep the server from winding
        // down, and join would hang.
        release.set_value();
        peer.stop();
        thread.join();
    }

    std::string At(const std::string& path) const { return "http://127.0.0.1:" + port + path; }

    /// On the real clock, as in the game.
    HttpResponse Fetch(HttpRequest request) {
        const auto task = Http::Send(std::move(request));
        while (!task.IsDone()) harness.Frame();
        return task.Get();
    }

    EngineHarness harness;
    httplib::Server peer;
    std::promise<void> release;
    // Shared, as several stalled requests may wait on it at the same time. It is made from
    // `release`, which therefore has to be declared before it.
    std::shared_future<void> released = release.get_future();
    std::string port;
    std::thread thread;
};

TEST_F(HttpTest, CarriesMethodHeadersAndBody) {
    // The header value ends at the line break, so its remainder can't become a header of its own.
    EXPECT_EQ(Fetch({"PATCH", At("/echo"), "{}", {{"Authorization", "Bearer a\r\nX: y"}}}).body, "PATCH|Bearer a|{}");
    EXPECT_EQ(Fetch({"POST", At("/echo")}).body, "POST||");
    EXPECT_EQ(Fetch({"PUT", At("/echo")}).body, "PUT||");
}

TEST_F(HttpTest, EveryFailureEndsInAnErrorText) {
    // A status of 0 means that no complete response came. The last case starts on http, so the
    // check of the protocol has to hold after a redirect too.
    const std::tuple<std::string, int, std::string> cases[] = {
        {At("/broken"), 502, "502 Bad Gateway"},
        {"http://127.0.0.1:1/", 0, "unknown error"},
        {At("/cut"), 0, ""},
        {At("/endless"), 0, "too large"},
        {"file:///etc/hostname", 0, "protocol"},
        {At("/go?to=file:///etc/hostname"), 0, "protocol"},
    };
    for (const auto& [url, status, error] : cases) {
        const HttpResponse response = Fetch({.url = url});
        EXPECT_FALSE(response.Ok()) << url;
        EXPECT_EQ(response.status, status) << url;
        EXPECT_THAT(response.error, HasSubstr(error)) << url;
        // A finished response keeps its body even as an error. What had already arrived of a
        // broken or oversized one is dropped.
        EXPECT_EQ(response.body, status == 0 ? "" : "sorry") << url;
    }
}

TEST_F(HttpTest, AStalledTransferHoldsUpNoOtherAndCanTimeOutOrBeCancelled) {
    CancellationSource cancellation;
    const auto stalled = Http::Send({.url = At("/stall")}, cancellation.Token());
    // Goes through while the first request is still stalled, and that one stays in flight until it
    // is cancelled below.
    EXPECT_TRUE(Fetch({.url = At("/echo")}).Ok());
    EXPECT_THAT(Fetch({.url = At("/stall"), .timeoutSeconds = 1}).error, HasSubstr("timeout"));
    cancellation.Cancel();
    EXPECT_THROW(harness.Await(stalled), Cancelled);
}

TEST_F(HttpTest, TheBearerFollowsARedirectOnlyToTheSameHost) {
    const auto seenAt = [&](const std::string& to) {
        return Fetch({"GET", At("/go?to=" + to), "", {{"Authorization", "B"}}}).body;
    };
    EXPECT_EQ(seenAt(At("/echo")), "GET|B|");
    // The same server and port, but under another host name, which is enough to leave the header
    // out.
    EXPECT_EQ(seenAt("http://localhost:" + port + "/echo"), "GET||");
}

/// On the harness's virtual clock, where a peer can be as slow as a test likes.
class HttpOnTheVirtualClock : public HttpTest {
protected:
    HttpOnTheVirtualClock() : HttpTest(true) {}
};

TEST_F(HttpOnTheVirtualClock, ARequestWithoutATimeOutStillGivesUp) {
    // A time-out of 0 must behave like one left out and not mean to wait without end.
    for (const HttpRequest& request : {HttpRequest{.url = At("/echo")}, {.url = At("/echo"), .timeoutSeconds = 0}}) {
        harness.DelayNextReply("GET", "/echo", 3600);
        const auto reply = Http::Send(request);
        // One second past the default is enough, far short of the delayed reply, and it passes on
        // the virtual clock.
        harness.Advance(HttpRequest::kDefaultTimeoutSeconds + 1);
        ASSERT_TRUE(reply.IsDone());
        EXPECT_THAT(reply.Get().error, HasSubstr("timeout"));
    }
}

TEST(HttpAddress, PlainHttpIsSecureOnlyOnLoopback) {
    for (const char* url : {"https://example.com/v1/", "http://127.0.0.1:80/", "http://localhost/"}) {
        EXPECT_TRUE(Http::IsSecureAddress(url)) << url;
    }
    // In the second address the part before the @ is a user name, and in the third the number is
    // just the front of a longer name: the host must match as a whole. Loopback doesn't help a
    // scheme other than http or https.
    for (const char* url : {"http://example.com/", "http://127.0.0.1@example.com/", "http://127.0.0.1.example.com/",
                            "ftp://localhost/", ""}) {
        EXPECT_FALSE(Http::IsSecureAddress(url)) << url;
    }
}
