// The listening socket and its threads: the only part of the server that knows the HTTP library.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "server/http/Message.h"

namespace Server {

class HttpHost {
public:
    /// Called on several threads at once.
    using Handler = std::function<Reply(const Request&)>;

    /// Takes the port on loopback, 0 for any; throws when it is in use.
    explicit HttpHost(int requestedPort);
    /// Waits for the handlers that are running.
    ~HttpHost();

    int Port() const { return port; }
    void Serve(Handler handler);

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    int port;
    std::thread acceptor;
};

}  // namespace Server
