// Callers that are slow, silent or malformed, over real loopback connections.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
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
    // The name of the member hides the system call, hence the leading colons. A failed connect is
    // only noted in isConnected. On loopback a connect succeeds once the kernel has queued it, so
    // being connected does not yet mean that the server has accepted.
    explicit Caller(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Port and address go into the structure in network byte order.
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        isConnected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~Caller() { close(socket); }
    // The destructor closes the descriptor, so a copy would close it a second time, by when the
    // number may belong to another connection.
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    bool IsConnected() const { return isConnected; }
    int Socket() const { return socket; }

    /// False once the server has closed its side.
    bool Send(std::string_view bytes) const {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the whole test program. A send that takes only part of the bytes counts as false
        // too.
        return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    // True means that recv would not block, which is so for a closed connection as well as for
    // waiting bytes. With the default wait it only looks and returns at once.
    bool HasReply(std::chrono::milliseconds wait = 0ms) const {
        pollfd watched{socket, POLLIN, 0};
        return poll(&watched, 1, static_cast<int>(wait.count())) > 0;
    }

    /// All that the server sends until it closes, or until the wait runs out, which is a stall in any test here.
    std::string ReadToEnd() {
        std::string text;
        std::array<char, 4096> bytes{};
        // The 30 seconds are for each piece, not for the reply as a whole.
        while (HasReply(30s)) {
            const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
            // Zero is an orderly close and a negative count a reset; both count as closed. When
            // the wait runs out instead, isClosed stays false, which is how a test tells a stall
            // from a close.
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

// Returns what follows the first blank line, as it came: chunks would not be decoded. A text
// without a blank line gives the same empty string as a reply without a body.
std::string BodyOf(const std::string& reply) {
    const auto end = reply.find("\r\n\r\n");
    return end == std::string::npos ? "" : reply.substr(end + 4);
}

/// Opens the connections and sends each a byte of a request now and then, until told to stop or for at most about
/// eight seconds: less than the server's deadline, so that they are still held when the test asks.
class Tricklers {
public:
    Tricklers(int port, int count) {
        // All connections are made before the thread starts, so the list does not change while the
        // thread walks it.
        for (int index = 0; index < count; ++index) callers.push_back(std::make_unique<Caller>(port));
        thread = std::thread([this] {
            const std::string request = "PUT /games/lumbrixdawnway/v1/user/username HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            // Forty rounds of 200 ms make the eight seconds. Forty bytes end inside the path, so
            // no connection gets as far as completing its request line.
            for (std::size_t round = 0; round < request.size() && round < 40 && !isStopping; ++round) {
                for (const auto& caller : callers) caller->Send(request.substr(round, 1));
                std::this_thread::sleep_for(200ms);
            }
            isDone = true;
        });
    }
    ~Tricklers() {
        // The thread looks at the flag once a round, so the join may take a 200 ms pause longer.
        // Leaving out the join would end the program, as a running std::thread must not be
        // destroyed.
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
    // These send nothing at all, while the 16 below send a little; together 66 connections are
    // held open.
    for (int count = 0; count < 50; ++count) idle.push_back(std::make_unique<Caller>(server->Port()));
    const Tricklers tricklers(server->Port(), 16);
    std::this_thread::sleep_for(300ms);  // For every trickler to have sent its first byte.

    EXPECT_TRUE(Stranger().Get("settings").is_array());
    // Asked only after the answer has come. Had the trickle been over by then, the answer might
    // have waited for it, and the test would prove nothing.
    EXPECT_FALSE(tricklers.IsDone()) << "answered only once the slow callers stopped";
    EXPECT_TRUE(std::ranges::all_of(idle, &Caller::IsConnected));
}

TEST(Host, ARequestHasOneDeadlineForAllItsBytes) {
    // Port 0 lets the system choose a free port, which Port() then tells.
    HttpHost host(0, {.requestTime = 500ms});
    host.Serve([](const Request&) { return Reply{200, "{}"}; });
    Caller caller(host.Port());
    const std::string request = "GET /settings HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(100, 'x');
    // The loop's wait for a reply is also the pause between bytes. At 50 ms each the 149 bytes
    // would take over seven seconds, so a deadline of 500 ms strikes after about ten. The head has
    // no closing blank line, so the request could not be complete even if all of it were sent.
    std::size_t sent = 0;
    while (sent < request.size() && !caller.HasReply(50ms)) caller.Send(request.substr(sent++, 1));

    const std::string reply = caller.ReadToEnd();
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 408 "));
    EXPECT_THAT(BodyOf(reply), HasSubstr("took more than 0.5 s"));
    // Were the deadline renewed by each byte, every pause would fall within it and the whole text
    // would go out.
    EXPECT_LT(sent, request.size()) << "the deadline restarts with each byte";
}

TEST(Host, AFullHouseMakesRoomForANewcomer) {
    // With 60 seconds for a request no idle caller runs out of time during the test, so room can
    // only come from letting one go.
    HttpHost host(0, {.requestTime = 60s, .mostConnections = 8});
    host.Serve([](const Request& request) { return Reply{200, request.path}; });
    std::vector<std::unique_ptr<Caller>> idle;
    for (int count = 0; count < 20; ++count) idle.push_back(std::make_unique<Caller>(host.Port()));

    const Answer answer = Fetch("GET", fmt::format("http://127.0.0.1:{}/room", host.Port()));
    EXPECT_EQ(answer.status, 200);
    // The handler sends the path back, and gets it without its leading slash.
    EXPECT_EQ(answer.text, "room");
    // Has to come before IsClosed, since only reading to the end finds out that the server has
    // closed. Nothing was asked on this connection, so nothing may be sent before the close.
    EXPECT_EQ(idle.front()->ReadToEnd(), "");
    EXPECT_TRUE(idle.front()->IsClosed()) << "the longest waiting was not let go";
}

TEST(Host, CallersThatNeitherReadNorCloseLeaveRoomForOthers) {
    // Both times are long, so neither the deadline nor the end of the lingering frees a place
    // while the test runs.
    HttpHost host(0, {.requestTime = 60s, .lingerTime = 60s, .mostConnections = 8});
    host.Serve([](const Request& request) { return Reply{200, request.path}; });
    const std::string request = fmt::format("GET /x HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", host.Port());
    std::vector<std::unique_ptr<Caller>> lingering;
    for (int count = 0; count < 20; ++count) {
        const auto& caller = lingering.emplace_back(std::make_unique<Caller>(host.Port()));
        caller->Send(request);
        // Waiting for each reply before opening the next connection makes sure that every caller
        // has been answered, and lingers, when the newcomer arrives.
        ASSERT_TRUE(caller->HasReply(30s)) << count;
    }

    const Answer answer = Fetch("GET", fmt::format("http://127.0.0.1:{}/room", host.Port()));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.text, "room");
    // The caller was let go with its reply unread; those bytes must still reach it after the
    // close.
    EXPECT_THAT(lingering.front()->ReadToEnd(), testing::StartsWith("HTTP/1.1 200 ")) << "a reply once sent is kept";
}

/// A server in a process of its own, which may open no more than 256 descriptors, flooded with idle connections from
/// this one.
TEST(Host, AFloodLeavesTheServerItsOwnFiles) {
    const TemporaryFolder folder;
    // The pipe serves twice: the child sends its port through it, and the parent ends the child by
    // closing the reading end.
    std::array<int, 2> portPipe{};
    ASSERT_EQ(pipe(portPipe.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The child would otherwise be a reader of its own pipe, and would never see the last
        // reader go.
        close(portPipe[0]);
        const rlimit limit{256, 256};
        // Set before the server is made, so that every descriptor it opens falls under the limit.
        // The parent, which opens the flood, keeps its own limit.
        setrlimit(RLIMIT_NOFILE, &limit);
        const LocalServer server({.dataFolder = folder.Path()});
        const int port = server.Port();
        [[maybe_unused]] const auto written = write(portPipe[1], &port, sizeof port);
        // No events are asked for because poll reports an error on the pipe in any case, and the
        // loss of the last reader is one.
        pollfd parentGone{portPipe[1], 0, 0};
        poll(&parentGone, 1, -1);  // Until this end's reader closes it.
        // Leaves without running destructors or the rest of the tests, which belong to the parent;
        // the child's copy of the folder object would otherwise delete the folder too.
        _exit(0);
    }
    // With its own writing end closed, the parent's read ends if the child dies early, instead of
    // waiting forever.
    close(portPipe[1]);
    int port = 0;
    ASSERT_EQ(read(portPipe[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));

    std::vector<std::unique_ptr<Caller>> flood;
    // 400 connections are more than the child's 256 descriptors, so they cannot all be held at
    // once.
    for (int count = 0; count < 400; ++count) flood.push_back(std::make_unique<Caller>(port));
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Answering these takes more than a free connection if the server has files to open for
        // them, so it must have kept descriptors back from the flood.
        const Answer answer = Fetch("POST", fmt::format("http://127.0.0.1:{}/v1/otp/request", port),
                                    fmt::format(R"({{"email":"flood{}@example.com"}})", attempt));
        EXPECT_EQ(answer.status, 200) << answer.text;
    }
    close(portPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // An exit status of 0 shows that the child lasted to its own _exit and was not brought down by
    // the flood.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The bytes to send, the status expected, and a piece of the text that must stand in the reply's
// body.
struct Framing {
    std::string request;
    int status;
    std::string reason;
};

TEST_F(Callers, ABadHeadIsRefusedAtOnceWithItsReason) {
    using namespace std::literals;
    const Client guest = Guest();
    const std::string host = fmt::format("Host: 127.0.0.1:{}\r\n", server->Port());
    const std::string route = " /games/lumbrixdawnway/v1/user/username HTTP/1.1\r\n";
    // Leaves the head open, so that each case adds its own lines and the blank line. The bearer is
    // a real one, so a case built on it is not refused for want of a player.
    const std::string start = "PUT" + route + host + "Authorization: Bearer " + guest.token + "\r\n";
    const std::string chunked = "Transfer-Encoding: chunked\r\n\r\n";
    const std::string elsewhere = "This server answers only for 127.0.0.1:" + std::to_string(server->Port());
    const std::string hostOnce = "must name its host once";
    // Limits are passed narrowly where that matters: hexadecimal 80001 is 524289, one byte over
    // 512 KiB. A target of 10,000 bytes breaks its own limit of 8 KiB while its head stays under
    // 16 KiB, hence 414 and not 431. Numbers too long for 64 bits are refused like those with
    // stray letters, and a repeated Content-Length even when both agree. The s suffix keeps NULs
    // inside the text.
    const Framing cases[] = {
        {start + "Content-Length: 99999999999999999999999\r\n\r\n", 400, "Content-Length is not a number"},
        {start + "Content-Length: -1\r\n\r\n", 400, "Content-Length is not a number"},
        {start + "Content-Length: 2x\r\n\r\n{}", 400, "Content-Length is not a number"},
        {start + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", 400, "Content-Length is given more than once"},
        {start + "Content-Length: 2\r\n" + chunked, 400, "both a Content-Length and a Transfer-Encoding"},
        {start + chunked + "zz\r\n{}\r\n0\r\n\r\n", 400, "chunk's size is not a hexadecimal number"},
        {start + chunked + "fffffffffffffffffffff\r\n", 400, "chunk's size is not a hexadecimal number"},
        {start + chunked + "1\r\n{}\r\n0\r\n\r\n", 400, "longer than its size says"},
        {start + chunked + "0\r\nX-Trailer: a\rb\r\n\r\n", 400, "trailer holds a NUL or a CR"},
        {start + "X-Value: a\0b\r\n\r\n"s, 400, "head holds a NUL or a CR"},
        {start + "X-Value: a\rb\r\n\r\n", 400, "head holds a NUL or a CR"},
        {"PUT /games\r/x HTTP/1.1\r\n" + host + "\r\n", 400, "head holds a NUL or a CR"},
        {"hello\r\n\r\n", 400, "request line is not \"METHOD /path HTTP/1.1\""},
        // A TLS ClientHello, which waits for an answer without ending a line.
        {"\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03"s, 400, "request line is not"},
        {"GET /" + std::string(10'000, 'a') + " HTTP/1.1\r\n" + host + "\r\n", 414, "target is longer than 8 KiB"},
        {"GET /" + std::string(100'000, 'a'), 414, "target is longer than 8 KiB"},
        {start + "X-Padding: " + std::string(100'000, 'p') + "\r\n\r\n", 431, "head is longer than 16 KiB"},
        {start + "Authorization: Bearer " + std::string(60'000, 'b') + "\r\n\r\n", 431, "head is longer than 16 KiB"},
        {start + chunked + "0\r\nX-Trailer: " + std::string(20'000, 't') + "\r\n\r\n", 431, "trailer is too long"},
        {start + "Expect: 100-continue\r\nContent-Length: 600000\r\n\r\n", 413, "body is longer than 512 KiB"},
        {start + "Transfer-Encoding: chunked\r\n\r\n80001\r\n" + std::string(0x80001, '['), 413,
         "body is longer than 512 KiB"},
        {start + "Transfer-Encoding: gzip\r\n\r\n", 501, "only Transfer-Encoding read here is chunked"},
        {start + "Transfer-Encoding: gzip, chunked\r\n\r\n", 501, "only Transfer-Encoding read here is chunked"},
        {start + "Transfer-Encoding: chunked, chunked\r\n\r\n", 501, "only Transfer-Encoding read here is chunked"},
        {"OPTIONS" + route + host + "\r\n", 501, "method \"OPTIONS\" is not one"},
        {"CONNECT 127.0.0.1:1 HTTP/1.1\r\n" + host + "\r\n", 501, "method \"CONNECT\" is not one"},
        {"BREW" + route + host + "\r\n", 501, "method \"BREW\" is not one"},
        {"PUT" + route + "Content-Length: 2\r\n\r\n{}", 400, hostOnce},
        {"PUT" + route + host + host + "Content-Length: 2\r\n\r\n{}", 400, hostOnce},
        {"GET /settings HTTP/1.0\r\n\r\n", 400, hostOnce},
        {"PUT" + route + "Host: evil.example\r\n\r\n", 421, elsewhere},
        {"PUT" + route + "Host: 127.0.0.1\r\n\r\n", 421, elsewhere},
        {"PUT" + route + "Host: 127.0.0.1:1\r\n\r\n", 421, elsewhere},
        {"PUT" + route + "Host: 127.0.0.1.evil.example:1\r\n\r\n", 421, elsewhere},
        {"GET http://evil.example/games/lumbrixdawnway/v1/settings HTTP/1.1\r\n" + host + "\r\n", 421, elsewhere},
    };
    for (const auto& [request, status, reason] : cases) {
        Caller caller(server->Port());
        caller.Send(request);  // And holds the connection open, as a slow sender would.
        // Returns promptly only if the server closes by itself, as this caller never does.
        const std::string reply = caller.ReadToEnd();
        EXPECT_THAT(reply, testing::StartsWith(fmt::format("HTTP/1.1 {} ", status))) << reason;
        EXPECT_THAT(BodyOf(reply), testing::AllOf(HasSubstr(reason), testing::EndsWith(".\n"))) << reply.substr(0, 300);
    }
    // Several cases carry a valid bearer and the route that renames; the name being as it was
    // shows that none of them got that far.
    EXPECT_EQ(guest.Get("auth/me")["username"], "Wanderer");
}

TEST_F(Callers, WhatHttpAllowsIsAnswered) {
    const std::string target = "/games/lumbrixdawnway/v1/settings";
    const std::string port = std::to_string(server->Port());
    const auto get = [&](const std::string& line, const std::string& host) {
        return line + "\r\nHost: " + host + "\r\n\r\n";
    };
    // The host may be written in any case, as a name or as the IPv6 loopback. When the target is a
    // full URL its host is the one that counts, so the last request passes although its Host names
    // another.
    const std::string requests[] = {
        get("GET " + target + " HTTP/1.1", "127.0.0.1:" + port),
        get("GET " + target + " HTTP/1.1", "LocalHost:" + port),
        get("GET " + target + " HTTP/1.1", "[::1]:" + port),
        get("GET " + target + " HTTP/1.0", "127.0.0.1:" + port),
        get("GET HTTP://127.0.0.1:" + port + target + " HTTP/1.1", "127.0.0.1:" + port),
        get("GET http://localhost:" + port + target + "?x=1 HTTP/1.1", "anything.example"),
    };
    // An ordinary client's answer is the measure: every form, even the one with a query, must
    // bring the same body.
    const std::string settings = Stranger().Send("GET", "settings").text;
    for (const std::string& request : requests) {
        Caller caller(server->Port());
        caller.Send(request);
        const std::string reply = caller.ReadToEnd();
        EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200 OK\r\n")) << request;
        EXPECT_THAT(reply, testing::ContainsRegex("\r\nDate: [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} 20[0-9]{2} "
                                                  "[0-9]{2}:[0-9]{2}:[0-9]{2} GMT\r\n"))
            << request;
        EXPECT_EQ(BodyOf(reply), settings) << request;
    }

    Caller head(server->Port());
    head.Send(get("HEAD " + target + " HTTP/1.1", "127.0.0.1:" + port));
    const std::string reply = head.ReadToEnd();
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    // A HEAD gives the length that the GET's body has, though no body follows.
    EXPECT_THAT(reply, HasSubstr(fmt::format("\r\nContent-Length: {}\r\n", settings.size())));
    EXPECT_EQ(BodyOf(reply), "") << "a HEAD is answered without the body";
}

TEST_F(Callers, OnlyABodyThatWillBeReadIsAskedFor) {
    const Client guest = Guest();
    // Formatted twice. This pass fills in the port and the token and puts "{}" back for the
    // version and the length, so the result is itself a pattern. As it is made at run time, the
    // second pass needs fmt::runtime.
    const std::string head = fmt::format(
        "PUT /games/lumbrixdawnway/v1/user/username {}\r\nHost: 127.0.0.1:{}\r\nAuthorization: Bearer {}\r\n"
        "Expect: 100-continue\r\nContent-Length: {}\r\n\r\n",
        "{}", server->Port(), guest.token, "{}");
    const std::string body = R"({"username":"Ada"})";
    const std::string continued = "HTTP/1.1 100 Continue\r\n\r\n";

    Caller asking(server->Port());
    asking.Send(fmt::format(fmt::runtime(head), "HTTP/1.1", body.size()));
    std::string interim(continued.size(), '\0');
    ASSERT_TRUE(asking.HasReply(30s));
    // MSG_WAITALL waits for all 25 bytes, even if they come in pieces. The body has not been sent
    // yet, so the server must have asked for it from the head alone.
    ASSERT_EQ(recv(asking.Socket(), interim.data(), interim.size(), MSG_WAITALL), std::ssize(interim));
    EXPECT_EQ(interim, continued);
    asking.Send(body);
    EXPECT_THAT(asking.ReadToEnd(), testing::StartsWith("HTTP/1.1 200 "));

    // A client of HTTP/1.0 does not know to wait for it, and would take it for the reply.
    Caller older(server->Port());
    // Sends the body along with the head. An interim reply would stand first in what is read back,
    // and the check for 200 at the start would fail.
    older.Send(fmt::format(fmt::runtime(head), "HTTP/1.0", body.size()) + body);
    EXPECT_THAT(older.ReadToEnd(), testing::StartsWith("HTTP/1.1 200 "));
    EXPECT_EQ(guest.Get("auth/me")["username"], "Ada");
}

TEST(RequestReader, ARequestReadsTheSameInAnyPieces) {
    const std::string head = "PUT /a%20b/c?x=1&y=%41+B HTTP/1.1\r\nHost: 127.0.0.1:80\r\nauthorization: Bearer T0k\r\n";
    // Both forms carry the same 13 bytes of body, the second as chunks of 4 and 9. The backslashes
    // are doubled so that the body holds the JSON escapes and not real line ends. The chunk's
    // extension and the trailer must leave no trace in the request.
    const std::string cases[] = {
        head + "Content-Length: 13\r\n\r\n{\"a\":\"b\\r\\n\"}",
        head +
            "Transfer-Encoding: Chunked\r\n\r\n4;name=value\r\n{\"a\"\r\n9\r\n:\"b\\r\\n\"}\r\n0\r\nX-Trailer: "
            "1\r\n\r\n",
    };
    for (const std::string& text : cases) {
        RequestReader whole(80);
        RequestReader byBytes(80);
        // The start of a second request is tacked on: reading must be done at the end of the first
        // and let nothing of the second into it.
        ASSERT_EQ(whole.Take(text + "GET / HTTP/1.1\r\n\r\n"), EReading::Done) << text;
        // Stops one byte short, since every byte before the last must leave the reader asking for
        // more; being done early would cut the request off.
        for (std::size_t index = 0; index + 1 < text.size(); ++index) {
            ASSERT_EQ(byBytes.Take(text.substr(index, 1)), EReading::Going) << text << " at " << index;
        }
        ASSERT_EQ(byBytes.Take(text.substr(text.size() - 1)), EReading::Done) << text;
        for (RequestReader* reader : {&whole, &byBytes}) {
            const Request& request = reader->Taken();
            EXPECT_EQ(request.method, "PUT");
            EXPECT_EQ(request.path, "a b/c");
            // The query is kept twice: here as it was sent, and below decoded, where "%41+B"
            // becomes "A B".
            EXPECT_EQ(request.queryText, "?x=1&y=%41+B");
            EXPECT_THAT(request.query, testing::ElementsAre(testing::Pair("x", "1"), testing::Pair("y", "A B")));
            EXPECT_EQ(request.bearer, "T0k");
            EXPECT_EQ(request.body, R"({"a":"b\r\n"})");
        }
    }
}

}  // namespace
}  // namespace Server
