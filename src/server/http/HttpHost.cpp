#include "server/http/HttpHost.h"

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>
#include <set>

namespace Server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxBodyBytes = std::size_t{512} * 1024;
constexpr std::size_t kWorkers = 12;
/// Carries a connection's socket to its handler, which the library has no other way to do.
constexpr const char* kSocketHeader = "LOCAL_SOCKET";

/// Turns off the library's ranges, compression and form parsing, none of which the game uses.
void Simplify(httplib::Request& request, socket_t socket) {
    request.ranges.clear();
    for (const char* name : {"Accept-Encoding", "Content-Encoding", "Content-Type", kSocketHeader}) {
        request.headers.erase(name);
    }
    // Without a length the library would wait for a body until the peer hangs up.
    if (!request.has_header("Content-Length")) request.set_header("Content-Length", "0");
    request.set_header(kSocketHeader, std::to_string(socket));
}

Request Translate(const httplib::Request& from) {
    constexpr std::string_view kScheme = "Bearer ";
    Request request;
    request.method = from.method;
    request.path = from.path.substr(from.path.starts_with('/') ? 1 : 0);
    request.queryText = from.target.substr(std::min(from.target.find('?'), from.target.size()));
    request.query.insert(from.params.begin(), from.params.end());
    const std::string authorization = from.get_header_value("Authorization");
    if (authorization.starts_with(kScheme)) request.bearer = authorization.substr(kScheme.size());
    return request;
}

/// An oversized body is still read to its end, or the peer would see a reset in place of the refusal.
bool ReadBody(const httplib::ContentReader& reader, Request& request) {
    return reader([&](const char* bytes, std::size_t count) {
        request.isOversized = request.isOversized || request.body.size() + count > kMaxBodyBytes;
        if (!request.isOversized) request.body.append(bytes, count);
        return true;
    });
}

void Send(const Reply& reply, const httplib::Request& request, httplib::Response& response) {
    if (reply.status == 0) {
        shutdown(std::stoi(request.get_header_value(kSocketHeader)), SHUT_RDWR);
        return;
    }
    response.status = reply.status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(reply.body, reply.contentType);
}

}  // namespace

/// Serves one request a connection and keeps track of the open ones, so that stopping never waits for an idle peer.
class HttpHost::Listener : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        set_tcp_nodelay(true);
        // In place of the library's SO_REUSEPORT, under which a taken port would bind without a word.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    ~Listener() override {
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);  // Bound, but never served.
    }

    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(kLoopback) : (bind_to_port(kLoopback, port) ? port : -1);
        if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}: is it in use?", kLoopback, port));
        // The library's backlog of 5 makes a burst of connections wait a second for their retry.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    void Stop() {
        stop();
        const std::scoped_lock lock(mutex);
        isStopping = true;
        for (const socket_t socket : connections) shutdown(socket, SHUT_RD);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto serve = [&](httplib::Stream& stream) {
            bool isClosed = false;
            return process_request(stream, true, isClosed,
                                   [socket](httplib::Request& request) { Simplify(request, socket); });
        };
        const bool isServed = Track(socket) && httplib::detail::process_client_socket(socket, read_timeout_sec_, 0,
                                                                                      write_timeout_sec_, 0, serve);
        const std::scoped_lock lock(mutex);
        connections.erase(socket);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isServed;
    }

    bool Track(socket_t socket) {
        const std::scoped_lock lock(mutex);
        connections.insert(socket);
        return !isStopping;
    }

    std::mutex mutex;
    std::set<socket_t> connections;
    bool isStopping = false;
};

HttpHost::HttpHost(int requestedPort) : listener(std::make_unique<Listener>()), port(listener->Bind(requestedPort)) {}

HttpHost::~HttpHost() {
    if (!acceptor.joinable()) return;
    listener->Stop();
    acceptor.join();
}

void HttpHost::Serve(Handler handler) {
    const auto withBody = [handler](const httplib::Request& from, httplib::Response& to,
                                    const httplib::ContentReader& reader) {
        Request request = Translate(from);
        if (ReadBody(reader, request)) Send(handler(request), from, to);
    };
    const auto withoutBody = [handler = std::move(handler)](const httplib::Request& from, httplib::Response& to) {
        Send(handler(Translate(from)), from, to);
    };
    const std::string any = ".*";
    listener->Get(any, withoutBody).Post(any, withBody).Put(any, withBody).Patch(any, withBody).Delete(any, withBody);

    acceptor = std::thread([this] { listener->listen_after_bind(); });
    // Stopping does nothing to a listener that is not running yet.
    while (!listener->is_running()) std::this_thread::yield();
}

}  // namespace Server
