// The listening socket and its threads: with `RequestReader`, the only part of the server that speaks HTTP.
//
// One thread watches every connection and reads each request whole, under one deadline, before a worker sees it; it
// also sends the replies. So a caller who is slow, or who opens connections and sends nothing, holds no worker, and the
// workers only ever run routes. The HTTP library's own server cannot do this: it gives each connection a worker for as
// long as it is open, and its read timeout starts again with every byte.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "server/http/Message.h"

namespace Server {

struct HostLimits {
    /// From a connection's opening to the last byte of its request, and again for sending its reply.
    std::chrono::milliseconds requestTime = std::chrono::seconds(10);
    /// Beyond this, the connection that has waited longest for its request is dropped to make room.
    std::size_t mostConnections = 256;
};

class HttpHost {
public:
    /// Called on several threads at once.
    using Handler = std::function<Reply(const Request&)>;

    /// Takes the port on loopback, 0 for any; throws when it is in use.
    explicit HttpHost(int requestedPort, HostLimits limits = {});
    /// Waits for the handlers that are running.
    ~HttpHost();

    int Port() const { return port; }
    void Serve(Handler handler);

private:
    class Front;

    std::unique_ptr<Front> front;
    int port;
};

}  // namespace Server
