/*
 * Runs the handler on a fixed set of threads and hands the replies back through one list. A
 * request waits in its lane's queue until a thread of that lane takes it; the finished reply goes
 * into the shared list, and a write to the eventfd makes the descriptor readable. One mutex guards
 * the queues, the list and the stop flag, and is free while the handler runs.
 */
#include "server/http/Workers.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace Server {

Workers::Workers(const std::vector<std::size_t>& counts, Handler handler)
    : handler(std::move(handler)), signal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), lanes(counts.size()) {
    for (std::size_t index = 0; index < counts.size(); ++index) {
        Lane& lane = lanes[index];
        // Started in the body, when all the members that a thread uses exist.
        for (std::size_t count = 0; count < counts[index]; ++count) threads.emplace_back([this, &lane] { Work(lane); });
    }
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
        for (Lane& lane : lanes) lane.waiting.clear();
    }
    for (Lane& lane : lanes) lane.hasWork.notify_all();
    for (std::thread& thread : threads) thread.join();
    // Closed only after the joins, because a thread writes to it after its last reply.
    close(signal);
}

void Workers::Add(Id id, Request request, std::size_t lane) {
    Lane& chosen = lanes.at(lane);
    {
        const std::scoped_lock lock(mutex);
        chosen.waiting.emplace_back(id, std::move(request));
    }
    chosen.hasWork.notify_one();
}

auto Workers::TakeFinished() -> std::vector<std::pair<Id, Reply>> {
    std::uint64_t count = 0;
    // The counter is reset before the list is taken. A reply that finishes in between is taken now
    // and causes one needless wake-up; in the other order its signal could be lost while it still
    // waits.
    [[maybe_unused]] const auto ignored = read(signal, &count, sizeof count);
    const std::scoped_lock lock(mutex);
    return std::exchange(finished, {});
}

void Workers::Work(Lane& lane) {
    std::unique_lock lock(mutex);
    while (true) {
        lane.hasWork.wait(lock, [&] { return isStopping || !lane.waiting.empty(); });
        if (isStopping) return;
        auto [id, request] = std::move(lane.waiting.front());
        lane.waiting.pop_front();
        lock.unlock();
        Reply reply = Answer(request);
        lock.lock();
        finished.emplace_back(id, std::move(reply));
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto ignored = write(signal, &one, sizeof one);
    }
}

Reply Workers::Answer(const Request& request) const {
    try {
        return handler(request);
    } catch (const std::exception&) {
        // An exception that left the thread's function would end the whole process.
        return {500, "", "text/plain"};
    }
}

}  // namespace Server
