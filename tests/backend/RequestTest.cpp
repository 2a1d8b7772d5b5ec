/*
 * Checks what the client puts on the wire, using a separate HTTP server that notes method, path,
 * headers and body. One test sends each kind of request and compares the notes in order; another
 * offers a certificate that cannot be verified and expects no request to arrive. The last one
 * covers the masking of secrets in text.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <mutex>
#include <thread>

#include "backend/api/MaskSecrets.h"
#include "support/game/ClientHarness.h"

namespace {

using testing::ElementsAre;

/// A peer that shares no code with our server. It notes each request as it came over the wire, and answers 200.
template <class HttpServer>
class Listener {
public:
    // The arguments go straight to the server: none for plain HTTP, the certificate and key for
    // TLS.
    template <class... Arguments>
    explicit Listener(Arguments... arguments) : server(arguments...) {
        const auto note = [this](const httplib::Request& request, httplib::Response& response) {
            // The server calls this on its own threads while the test may be reading the list, so
            // both sides take the lock.
            const std::scoped_lock lock(mutex);
            // The target is noted as it was sent, with its query and percent-encoding, so escaping
            // can be checked.
            seen.push_back(fmt::format("{} {} [{}] [{}] {}", request.method, request.target,
                                       request.get_header_value("Content-Type"),
                                       request.get_header_value("Authorization"), request.body));
            response.set_content(R"({"STATUSCODE":200,"unknown":[]})", "application/json");
        };
        server.Get(".*", note).Post(".*", note).Put(".*", note).Patch(".*", note).Delete(".*", note);
        // Binding before the thread starts makes the port known at once. The constructor then
        // waits until the server is running, so that neither a request nor an early stop can come
        // too soon.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Listener() {
        // Must come before the join, which would otherwise wait forever for the listening loop to
        // end.
        server.stop();
        thread.join();
    }

    ServiceAddresses Addresses(std::string_view scheme) const {
        const std::string origin = fmt::format("{}://127.0.0.1:{}", scheme, port);
        return {origin + "/v1/", origin};
    }

    std::vector<std::string> Seen() {
        const std::scoped_lock lock(mutex);
        return seen;
    }

private:
    HttpServer server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<std::string> seen;
};

// A certificate with the right address and a current validity of one hour, but signed with its own
// key. That leaves the missing chain of trust as the reason to reject it.
struct SelfSignedCertificate {
    SelfSignedCertificate() {
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        // Comes last because the signature covers the fields set above; changing one afterwards
        // would invalidate it.
        X509_sign(certificate, key, EVP_sha256());
    }

    ~SelfSignedCertificate() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* certificate = X509_new();
};

TEST(Request, EachOperationSendsItsMethodHeadersAndBody) {
    Listener<httplib::Server> peer;
    ClientHarness game(peer.Addresses("http"));
    auto& api = game.Api();

    // Sent before there is a token, so it has no Authorization header. The path is appended as
    // given, which is why the peer sees "/v1//maps".
    EXPECT_TRUE(game.Await(api.GetAsync<BaseResponse>("/maps?page=1")));
    // The expiry lies far ahead so that no renewal slips in among the requests compared below.
    api.SetAuthToken({.accessToken = "T0K", .expiresAt = "2999-01-01T00:00:00Z", .refreshToken = "R3F"});
    game.Await(api.GetAsync<BaseResponse>("settings", /*tokenRequired=*/false));
    game.Await(api.PostAsync<BaseResponse>(APIDefines::Format(APIDefines::NEWS_READ_API, 7), ""));
    game.Await(api.PutAsync<BaseResponse>("rooster/hero"));
    game.Await(api.PatchAsync<BaseResponse>("battles/sessions/s", R"({"name":"é"})"));
    game.Await(api.DeleteAsync<BaseResponse>("user"));
    // The inserted value must stay a single segment: "../a b?c#" is sent as "..%2Fa%20b%3Fc%23",
    // so its slash, question mark and hash cannot change the route.
    game.Await(api.GetAsync<BaseResponse>(APIDefines::Format(APIDefines::SHOP_VERIFY_PURCHASE_API, "../a b?c#")));
    // Goes to the identity service, at the address without "/v1/" of its own, and must not carry
    // the game API's token.
    game.Await(OrbisvaleAuthClient::RefreshAsync("P"));

    EXPECT_THAT(peer.Seen(), ElementsAre("GET /v1//maps?page=1 [] [] ", "GET /v1/settings [] [] ",
                                         "POST /v1/news/7/read [application/json] [Bearer T0K] ",
                                         "PUT /v1/rooster/hero [application/json] [Bearer T0K] ",
                                         R"(PATCH /v1/battles/sessions/s [application/json] [Bearer T0K] {"name":"é"})",
                                         "DELETE /v1/user [] [Bearer T0K] ",
                                         "GET /v1/commerce/payments/status/..%2Fa%20b%3Fc%23 [] [Bearer T0K] ",
                                         R"(POST /v1/token/refresh [application/json] [] {"refresh_token":"P"})"));
    EXPECT_TRUE(game.Logged("Sending DELETE request to " + api.AddressOf("user")));
    EXPECT_TRUE(game.Logged("Sending POST request to "));
    EXPECT_FALSE(game.Logged("Sending PUT"));
}

TEST(Request, ADotSegmentCannotBePutIntoARoute) {
    // Percent-encoding leaves dots as they are, so these two would still act as path steps. They
    // are refused with an exception instead.
    for (const auto* key : {".", ".."}) {
        EXPECT_THROW(APIDefines::Format(APIDefines::SHOP_VERIFY_PURCHASE_API, key), std::invalid_argument);
    }
}

TEST(Request, NothingIsSentToAServerWhoseCertificateDoesNotVerify) {
    const SelfSignedCertificate forged;
    Listener<httplib::SSLServer> peer(forged.certificate, forged.key);
    ClientHarness game(peer.Addresses("https"));

    EXPECT_EQ(game.Await(game.Accounts().SignInAsGuestAsync()), AccountService::Outcome::NetworkError);
    EXPECT_FALSE(game.Await(game.Api().GetAsync<BaseResponse>("settings", false, /*handleError=*/false)));
    EXPECT_TRUE(game.Logged("certificate"));
    // The handshake has to fail before any request is sent, so the guest's secret does not leave
    // the client.
    EXPECT_THAT(peer.Seen(), testing::IsEmpty());
}

TEST(MaskSecrets, HidesTokensInWholeAndBrokenReplies) {
    // A value is masked by its key, up to its real end: the escaped quote in "a\"b" does not stop
    // it, and neither does a text that breaks off. Similar keys such as refreshTokenExpiresAt stay
    // readable, as does a null token. A known secret is masked wherever it occurs.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"accessToken":"a\"b","refresh_token" : "c","refreshTokenExpiresAt":"2030"})",
         R"({"accessToken":"***","refresh_token" : "***","refreshTokenExpiresAt":"2030"})"},
        {R"({"guestSecret":"cut sho)", R"({"guestSecret":"***)"},
        {R"({"message":"Invalid token","token":null})", R"({"message":"Invalid token","token":null})"},
        {"<p>KNOWN is no good</p>", "<p>*** is no good</p>"},
    };
    // The empty entry stands for a secret that is not set; it must not match between the
    // characters of the text.
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text, {"KNOWN", ""}), masked);
}

}  // namespace
