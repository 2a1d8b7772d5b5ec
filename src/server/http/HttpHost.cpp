#include "server/http/HttpHost.h"

#include <arpa/inet.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/http/RequestReader.h"
#include "server/http/Workers.h"

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t kWorkers = 12;
/// For the requests that the handler sets apart: they queue among themselves, and never take the others' workers.
constexpr std::size_t kBulkWorkers = 2;
/// Descriptors kept free of connections for the server's own files: each worker may have one or two open at a time,
/// and SQLite its temporary ones.
constexpr std::size_t kReservedDescriptors = 64;
/// However few descriptors the process may have.
constexpr std::size_t kLeastPlaces = 8;
/// Reads of 16 KiB that one connection may have in one turn, so that a fast sender keeps no one else waiting.
constexpr std::size_t kReadsPerTurn = 4;
/// As many as arrive at once, within reason.
constexpr int kAcceptsPerTurn = 64;
/// The listener, the workers' signal and the stop signal come before the connections in the list that is watched.
constexpr std::size_t kOwnWatched = 3;
/// When the process has no descriptor left and no connection to give one up.
constexpr auto kAcceptPause = 100ms;

int Listen(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Without SO_REUSEPORT, under which a taken port would bind without a word.
    const int yes = 1;
    const bool isBound = socket >= 0 && setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
                         bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                         listen(socket, SOMAXCONN) == 0;
    if (!isBound) {
        if (socket >= 0) close(socket);
        throw std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}: is it in use?", port));
    }
    return socket;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

/// How many more connections the process can hold, beside what it has open now and what the server keeps for itself.
std::size_t PlacesWithin(std::size_t most) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return most;
    std::error_code error;
    const auto open = static_cast<std::size_t>(std::distance(
        std::filesystem::directory_iterator("/proc/self/fd", error), std::filesystem::directory_iterator()));
    const std::size_t taken = open + kReservedDescriptors;
    const std::size_t room = limit.rlim_cur > taken ? limit.rlim_cur - taken : 0;
    return std::clamp(room, std::min(most, kLeastPlaces), most);
}

std::string_view Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 413: return "Content Too Large";
        case 414: return "URI Too Long";
        case 421: return "Misdirected Request";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 507: return "Insufficient Storage";
        default: return "";  // A reason is optional.
    }
}

/// `withBody` is false for the answer to a HEAD, which says all that a GET's would but the body itself.
std::string Format(const Reply& reply, bool withBody = true) {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return fmt::format(
        "HTTP/1.1 {} {}\r\nDate: {:%a, %d %b %Y %H:%M:%S GMT}\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
        "Cache-Control: no-store\r\nConnection: close\r\n\r\n{}",
        reply.status, Reason(reply.status), fmt::gmtime(now), reply.contentType, reply.body.size(),
        withBody ? std::string_view(reply.body) : std::string_view());
}

/// The host's own refusals, before any route sees the request: one line, for whoever reads it.
std::string Refusal(int status, std::string_view reason, bool withBody) {
    return Format({status, fmt::format("{}\n", reason), "text/plain; charset=utf-8"}, withBody);
}

}  // namespace

class HttpHost::Front {
public:
    Front(int port, HostLimits limits) : limits(limits), listener(Listen(port)), port(PortOf(listener)) {}

    ~Front() {
        if (watcher.joinable()) {
            isStopping = true;
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto ignored = write(stop, &one, sizeof one);
            watcher.join();
        }
        workers.reset();
        for (const auto& [id, connection] : connections) {
            if (connection.stage != EStage::Closed) close(connection.socket);
        }
        close(listener);
        close(stop);
    }

    int Port() const { return port; }

    void Start(Handler handler, IsBulk isBulk) {
        workers = std::make_unique<Workers>(std::vector{kWorkers, kBulkWorkers}, std::move(handler));
        this->isBulk = std::move(isBulk);
        // Once the server has opened what it keeps open.
        places = PlacesWithin(limits.mostConnections);
        watcher = std::thread([this] { Watch(); });
    }

private:
    /// A closed connection stays until the end of the turn, since others may still hold it.
    enum class EStage { Reading, Working, Writing, Lingering, Closed };

    struct Connection {
        Connection(int socket, int port, Clock::time_point deadline)
            : socket(socket), deadline(deadline), reader(port) {}

        int socket;
        Clock::time_point deadline;
        EStage stage = EStage::Reading;
        RequestReader reader;
        std::string reply;
        std::size_t sent = 0;
    };

    using Id = Workers::Id;

    void Watch() {
        std::vector<pollfd> watched;
        std::vector<Id> ids;
        while (!isStopping) {
            const bool isAccepting = Clock::now() >= acceptingAgain;
            watched.assign({{listener, static_cast<short>(isAccepting ? POLLIN : 0), 0},
                            {workers->Signal(), POLLIN, 0},
                            {stop, POLLIN, 0}});
            ids.clear();
            Clock::time_point soonest = isAccepting ? Clock::now() + 1min : acceptingAgain;
            for (const auto& [id, connection] : connections) {
                if (connection.stage == EStage::Working) continue;  // Its deadline has passed on to the route.
                const short events = connection.stage == EStage::Writing ? POLLOUT : POLLIN;
                watched.push_back({connection.socket, events, 0});
                ids.push_back(id);
                soonest = std::min(soonest, connection.deadline);
            }
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
            if (poll(watched.data(), watched.size(), static_cast<int>(std::max(wait.count(), 0L))) < 0) continue;

            if (watched[1].revents != 0) TakeReplies();
            for (std::size_t index = kOwnWatched; index < watched.size(); ++index) {
                if (watched[index].revents != 0) Handle(ids[index - kOwnWatched]);
            }
            if (watched[0].revents != 0) Accept();
            DropOverdue();
            std::erase_if(connections, [](const auto& entry) { return entry.second.stage == EStage::Closed; });
        }
    }

    void Accept() {
        for (int count = 0; count < kAcceptsPerTurn; ++count) {
            const int socket = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                if (errno != EMFILE && errno != ENFILE) return;
                // Out of descriptors: make room, or leave the callers waiting in the queue for a while.
                if (MakeRoom()) continue;
                acceptingAgain = Clock::now() + kAcceptPause;
                return;
            }
            if (connections.size() >= places && !MakeRoom()) {
                close(socket);
                continue;
            }
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            connections.try_emplace(nextId++, socket, port, Clock::now() + limits.requestTime);
        }
    }

    /// Lets go of the connection that is least use to its caller: one that has had its reply, then one that has sent
    /// nothing, then one that is still sending its request. Connections are kept in the order they came, so the first
    /// of each kind has waited longest.
    bool MakeRoom() {
        constexpr int kKept = 3;
        const auto rank = [](const Connection& connection) {
            if (connection.stage == EStage::Lingering) return 0;
            if (connection.stage == EStage::Reading) return connection.reader.HasStarted() ? 2 : 1;
            return kKept;  // Its request is being answered, or its reply sent.
        };
        auto chosen = connections.end();
        int chosenRank = kKept;
        for (auto entry = connections.begin(); entry != connections.end() && chosenRank > 0; ++entry) {
            if (rank(entry->second) < chosenRank) {
                chosen = entry;
                chosenRank = rank(entry->second);
            }
        }
        if (chosen == connections.end()) return false;
        Drop(chosen->second);
        connections.erase(chosen);  // At once, so that it counts no longer: nothing else holds it while accepting.
        return true;
    }

    void Handle(Id id) {
        Connection& connection = connections.at(id);
        if (connection.stage == EStage::Writing) return Write(connection);
        std::array<char, 16 * 1024> bytes;  // NOLINT(cppcoreguidelines-pro-type-member-init): filled by recv
        for (std::size_t turn = 0; turn < kReadsPerTurn; ++turn) {
            if (connection.stage != EStage::Reading && connection.stage != EStage::Lingering) return;
            const ssize_t count = recv(connection.socket, bytes.data(), bytes.size(), 0);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (count <= 0) return Drop(connection);
            if (connection.stage == EStage::Reading) {
                Take(id, connection, {bytes.data(), static_cast<std::size_t>(count)});
            }
        }
    }

    void Take(Id id, Connection& connection, std::string_view bytes) {
        const EReading state = connection.reader.Take(bytes);
        if (connection.reader.TakeContinue()) {
            constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
            send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
        }
        if (state == EReading::Refused) {
            const RequestReader& reader = connection.reader;
            return StartReply(connection, Refusal(reader.RefusedStatus(), reader.Problem(), !reader.IsHead()));
        }
        if (state != EReading::Done) return;
        connection.stage = EStage::Working;
        Request& request = connection.reader.Taken();
        const std::size_t lane = isBulk && isBulk(request) ? 1 : 0;
        workers->Add(id, std::move(request), lane);
    }

    void StartReply(Connection& connection, std::string reply) {
        connection.reply = std::move(reply);
        connection.stage = EStage::Writing;
        connection.deadline = Clock::now() + limits.requestTime;
        Write(connection);
    }

    void Write(Connection& connection) {
        while (connection.sent < connection.reply.size()) {
            const ssize_t count = send(connection.socket, connection.reply.data() + connection.sent,
                                       connection.reply.size() - connection.sent, MSG_NOSIGNAL);
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (count <= 0) return Drop(connection);
            connection.sent += static_cast<std::size_t>(count);
        }
        shutdown(connection.socket, SHUT_WR);
        connection.reply = {};
        connection.stage = EStage::Lingering;
        connection.deadline = Clock::now() + limits.lingerTime;
    }

    void DropOverdue() {
        const auto now = Clock::now();
        for (auto& [id, connection] : connections) {
            if (connection.stage == EStage::Working || connection.stage == EStage::Closed ||
                connection.deadline > now) {
                continue;
            }
            if (connection.stage == EStage::Reading && connection.reader.HasStarted()) {
                const auto seconds = std::chrono::duration<double>(limits.requestTime).count();
                StartReply(connection, Refusal(408, fmt::format("The request took more than {} s.", seconds),
                                               !connection.reader.IsHead()));
            } else {
                Drop(connection);
            }
        }
    }

    static void Drop(Connection& connection) {
        close(connection.socket);
        connection.stage = EStage::Closed;
    }

    void TakeReplies() {
        for (auto& [id, reply] : workers->TakeFinished()) {
            const auto found = connections.find(id);
            if (found == connections.end() || found->second.stage != EStage::Working) continue;
            if (reply.status == 0) {
                Drop(found->second);
            } else {
                StartReply(found->second, Format(reply, !found->second.reader.IsHead()));
            }
        }
    }

    const HostLimits limits;
    const int listener;
    const int port;
    const int stop = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::atomic<bool> isStopping = false;
    std::unique_ptr<Workers> workers;
    IsBulk isBulk;
    /// Connections that may be open at once.
    std::size_t places = 0;
    std::thread watcher;

    /// The watcher's alone.
    std::map<Id, Connection> connections;
    Id nextId = 0;
    Clock::time_point acceptingAgain;
};

HttpHost::HttpHost(int requestedPort, HostLimits limits)
    : front(std::make_unique<Front>(requestedPort, limits)), port(front->Port()) {}

HttpHost::~HttpHost() = default;

void HttpHost::Serve(Handler handler, IsBulk isBulk) {
    front->Start(std::move(handler), std::move(isBulk));
}

}  // namespace Server
