// Callers that are slow, silent or malformed, over real loopback connections.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "ServerTest.h"
#include "server/http/HttpHost.h"
#include "server/http/RequestReader.h"

namespace Server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Callers = ServerTest;

/// One connection, written and read byte for byte as the test says.
class Caller {
public:
    explicit Caller(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        isConnected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Caller() { close(socket); }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    bool IsConnected() const { return isConnected; }

    /// False once the server has closed its side.
    bool Send(std::string_view bytes) const {
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    bool HasReply(std::chrono::milliseconds wait = 0ms) const {
        pollfd watched{socket, POLLIN, 0};
        return poll(&watched, 1, static_cast<int>(wait.count())) > 0;
    }

    /// All that the server sends until it closes, or until the wait runs out, which is a stall in any test here.
    std::string ReadToEnd() {
        std::string text;
        std::array<char, 4096> bytes{};
        while (HasReply(30s)) {
            const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
            if (count <= 0) {
                isClosed = true;
                break;
            }
            text.append(bytes.data(), static_cast<std::size_t>(count));
        }
        return text;
    }

    bool IsClosed() const { return isClosed; }

private:
    int socket;
    bool isConnected = false;
    bool isClosed = false;
};

std::string BodyOf(const std::string& reply) {
    const auto end = reply.find("\r\n\r\n");
    return end == std::string::npos ? "" : reply.substr(end + 4);
}

/// Opens the connections and sends each a byte of a request now and then, until told to stop or for at most about
/// eight seconds: less than the server's deadline, so that they are still held when the test asks.
class Tricklers {
public:
    Tricklers(int port, int count) {
        for (int index = 0; index < count; ++index) callers.push_back(std::make_unique<Caller>(port));
        thread = std::thread([this] {
            const std::string request = "PUT /games/lumbrixdawnway/v1/user/username HTTP/1.1\r\nHost: x\r\n";
            for (std::size_t round = 0; round < request.size() && round < 40 && !isStopping; ++round) {
                for (const auto& caller : callers) caller->Send(request.substr(round, 1));
                std::this_thread::sleep_for(200ms);
            }
            isDone = true;
        });
    }
    ~Tricklers() {
        isStopping = true;
        thread.join();
    }

    /// True when the trickle had already run its course.
    bool IsDone() const { return isDone; }

private:
    std::vector<std::unique_ptr<Caller>> callers;
    std::atomic<bool> isStopping = false;
    std::atomic<bool> isDone = false;
    std::thread thread;
};

TEST_F(Callers, HeldConnectionsKeepNoOneElseWaiting) {
    std::vector<std::unique_ptr<Caller>> idle;
    for (int count = 0; count < 50; ++count) idle.push_back(std::make_unique<Caller>(server->Port()));
    const Tricklers tricklers(server->Port(), 16);
    std::this_thread::sleep_for(300ms);  // For every trickler to have sent its first byte.

    EXPECT_TRUE(Stranger().Get("settings").is_array());
    EXPECT_FALSE(tricklers.IsDone()) << "answered only once the slow callers stopped";
    EXPECT_TRUE(std::ranges::all_of(idle, &Caller::IsConnected));
}

TEST(Host, ARequestHasOneDeadlineForAllItsBytes) {
    HttpHost host(0, {.requestTime = 500ms});
    host.Serve([](const Request&) { return Reply{200, "{}"}; });
    Caller caller(host.Port());
    const std::string request = "GET /settings HTTP/1.1\r\nX-Slow: " + std::string(100, 'x');
    std::size_t sent = 0;
    while (sent < request.size() && !caller.HasReply(50ms)) caller.Send(request.substr(sent++, 1));

    const std::string reply = caller.ReadToEnd();
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 408 "));
    EXPECT_THAT(BodyOf(reply), HasSubstr("took more than 0.5 s"));
    EXPECT_LT(sent, request.size()) << "the deadline restarts with each byte";
}

TEST(Host, AFullHouseMakesRoomForANewcomer) {
    HttpHost host(0, {.requestTime = 60s, .mostConnections = 8});
    host.Serve([](const Request& request) { return Reply{200, request.path}; });
    std::vector<std::unique_ptr<Caller>> idle;
    for (int count = 0; count < 20; ++count) idle.push_back(std::make_unique<Caller>(host.Port()));

    const Answer answer = Fetch("GET", fmt::format("http://127.0.0.1:{}/room", host.Port()));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.text, "room");
    EXPECT_EQ(idle.front()->ReadToEnd(), "");
    EXPECT_TRUE(idle.front()->IsClosed()) << "the longest waiting was not let go";
}

TEST_F(Callers, ABadHeadIsRefusedAtOnceWithItsReason) {
    const Client guest = Guest();
    const std::string start =
        "PUT /games/lumbrixdawnway/v1/user/username HTTP/1.1\r\nAuthorization: Bearer " + guest.token + "\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n\r\n";
    const std::pair<std::string, std::string> cases[] = {
        {"Content-Length: 99999999999999999999999\r\n\r\n", "Content-Length is not a number"},
        {"Content-Length: -1\r\n\r\n", "Content-Length is not a number"},
        {"Content-Length: 2x\r\n\r\n{}", "Content-Length is not a number"},
        {"Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", "Content-Length is given more than once"},
        {"Content-Length: 2\r\n" + chunked, "both a Content-Length and a Transfer-Encoding"},
        {"X-Padding: " + std::string(100'000, 'p') + "\r\n\r\n", "head is longer than 16 KiB"},
        {"Authorization: Bearer " + std::string(60'000, 'b') + "\r\n\r\n", "head is longer than 16 KiB"},
        {chunked + "zz\r\n{}\r\n0\r\n\r\n", "chunk's size is not a hexadecimal number"},
        {chunked + "fffffffffffffffffffff\r\n", "chunk's size is not a hexadecimal number"},
        {chunked + "1\r\n{}\r\n0\r\n\r\n", "longer than its size says"},
        {"Transfer-Encoding: gzip\r\n\r\n", "only Transfer-Encoding read here is chunked"},
    };
    for (const auto& [rest, reason] : cases) {
        Caller caller(server->Port());
        caller.Send(start + rest);  // And holds the connection open, as a slow sender would.
        const std::string reply = caller.ReadToEnd();
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 400 ")) << reason;
        EXPECT_THAT(BodyOf(reply), testing::AllOf(HasSubstr(reason), testing::EndsWith(".\n"))) << reply.substr(0, 300);
    }
    Caller notHttp(server->Port());
    notHttp.Send("hello\r\n\r\n");
    EXPECT_THAT(BodyOf(notHttp.ReadToEnd()), HasSubstr("request line is not \"METHOD /path HTTP/1.1\""));
    EXPECT_EQ(guest.Get("auth/me")["username"], "Wanderer");
}

TEST(RequestReader, ARequestReadsTheSameInAnyPieces) {
    const std::string head = "PUT /a%20b/c?x=1&y=%41+B HTTP/1.1\r\nauthorization: Bearer T0k\r\n";
    const std::string cases[] = {
        head + "Content-Length: 13\r\n\r\n{\"a\":\"b\\r\\n\"}",
        head +
            "Transfer-Encoding: Chunked\r\n\r\n4;name=value\r\n{\"a\"\r\n9\r\n:\"b\\r\\n\"}\r\n0\r\nX-Trailer: "
            "1\r\n\r\n",
    };
    for (const std::string& text : cases) {
        RequestReader whole;
        RequestReader byBytes;
        ASSERT_EQ(whole.Take(text + "GET / HTTP/1.1\r\n\r\n"), EReading::Done) << text;
        for (std::size_t index = 0; index + 1 < text.size(); ++index) {
            ASSERT_EQ(byBytes.Take(text.substr(index, 1)), EReading::Going) << text << " at " << index;
        }
        ASSERT_EQ(byBytes.Take(text.substr(text.size() - 1)), EReading::Done) << text;
        for (RequestReader* reader : {&whole, &byBytes}) {
            const Request& request = reader->Taken();
            EXPECT_EQ(request.method, "PUT");
            EXPECT_EQ(request.path, "a b/c");
            EXPECT_EQ(request.queryText, "?x=1&y=%41+B");
            EXPECT_THAT(request.query, testing::ElementsAre(testing::Pair("x", "1"), testing::Pair("y", "A B")));
            EXPECT_EQ(request.bearer, "T0k");
            EXPECT_EQ(request.body, R"({"a":"b\r\n"})");
        }
    }
}

TEST(RequestReader, ALongBodyIsReadToItsEndButNotKept) {
    RequestReader reader;
    const std::size_t length = RequestReader::kMaxBodyBytes + 10;
    reader.Take(fmt::format("POST /x HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: {}\r\n\r\n", length));
    EXPECT_TRUE(reader.TakeContinue());
    EXPECT_FALSE(reader.TakeContinue());
    EXPECT_EQ(reader.Take(std::string(length - 1, 'x')), EReading::Going);
    EXPECT_EQ(reader.Take("x"), EReading::Done);
    EXPECT_TRUE(reader.Taken().isOversized);
    EXPECT_LE(reader.Taken().body.size(), RequestReader::kMaxBodyBytes);
}

}  // namespace
}  // namespace Server
