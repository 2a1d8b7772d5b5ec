// The listening socket and its threads: with `RequestReader`, the only part of the server that speaks HTTP.
//
// One thread watches every connection and reads each request whole, under one deadline, before a worker sees it; it
// also sends the replies. So a caller who is slow, or who opens connections and sends nothing, holds no worker, and the
// workers only ever run routes. The HTTP library's own server cannot do this: it gives each connection a worker for as
// long as it is open, and its read timeout starts again with every byte.
//
// Connections never take the descriptors that the server needs for its own files, and when places run short the
// connection that is least use to its caller makes room for a new one, so that an ordinary caller always has one.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "server/http/Message.h"

namespace Server {

struct HostLimits {
    /// From a connection's opening to the last byte of its request, and again for sending its reply.
    std::chrono::milliseconds requestTime = std::chrono::seconds(10);
    /// After its reply, how long a connection is read and its bytes dropped while the peer hangs up, unless its place
    /// is wanted. Closing a socket with unread bytes would reset it, and the peer could lose the reply.
    std::chrono::milliseconds lingerTime = std::chrono::seconds(1);
    /// Beyond this, or beyond what the process's limit on descriptors leaves, a connection is dropped to make room.
    std::size_t mostConnections = 256;
};

class HttpHost {
public:
    /// Called on several threads at once.
    using Handler = std::function<Reply(const Request&)>;
    /// True for the requests that go to a few workers of their own, because they come in bulk and each takes a while.
    using IsBulk = std::function<bool(const Request&)>;

    /// Takes the port on loopback, 0 for any; throws when it is in use.
    explicit HttpHost(int requestedPort, HostLimits limits = {});
    /// Waits for the handlers that are running.
    ~HttpHost();

    int Port() const { return port; }
    void Serve(Handler handler, IsBulk isBulk = {});

private:
    class Front;

    std::unique_ptr<Front> front;
    int port;
};

}  // namespace Server
