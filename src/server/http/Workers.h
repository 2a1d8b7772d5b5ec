// The threads that run the routes. They are given requests whole and give back replies, and never touch a socket, so
// that no caller can keep one waiting.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "server/http/Message.h"

namespace Server {

class Workers {
public:
    using Id = std::uint64_t;
    using Handler = std::function<Reply(const Request&)>;

    Workers(std::size_t count, Handler handler);
    /// Waits for the handlers that are running; the requests that wait are dropped.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void Add(Id id, Request request);
    /// The replies finished since the last call, each with its request's id.
    std::vector<std::pair<Id, Reply>> TakeFinished();
    /// A descriptor that is readable while a reply waits to be taken.
    int Signal() const { return signal; }

private:
    void Work();
    Reply Answer(const Request& request) const;

    const Handler handler;
    const int signal;
    std::mutex mutex;
    std::condition_variable hasWork;
    bool isStopping = false;
    std::deque<std::pair<Id, Request>> waiting;
    std::vector<std::pair<Id, Reply>> finished;
    std::vector<std::thread> threads;
};

}  // namespace Server
