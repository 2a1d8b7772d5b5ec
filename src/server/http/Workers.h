// The threads that run the routes. They are given requests whole and give back replies, and never touch a socket, so
// that no caller can keep one waiting. They come in lanes, each with its own threads and queue, so that requests of
// one kind wait only for each other.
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

    /// With that many threads in each lane.
    Workers(const std::vector<std::size_t>& lanes, Handler handler);
    /// Waits for the handlers that are running; the requests that wait are dropped.
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void Add(Id id, Request request, std::size_t lane = 0);
    /// The replies finished since the last call, each with its request's id.
    std::vector<std::pair<Id, Reply>> TakeFinished();
    /// A descriptor that is readable while a reply waits to be taken.
    int Signal() const { return signal; }

private:
    struct Lane {
        std::condition_variable hasWork;
        std::deque<std::pair<Id, Request>> waiting;
    };

    void Work(Lane& lane);
    Reply Answer(const Request& request) const;

    const Handler handler;
    const int signal;
    std::mutex mutex;
    bool isStopping = false;
    /// Never resized once the threads have started.
    std::deque<Lane> lanes;
    std::vector<std::pair<Id, Reply>> finished;
    std::vector<std::thread> threads;
};

}  // namespace Server
