#include "server/http/Workers.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace Server {

Workers::Workers(std::size_t count, Handler handler)
    : handler(std::move(handler)), signal(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    for (std::size_t index = 0; index < count; ++index) threads.emplace_back([this] { Work(); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
        waiting.clear();
    }
    hasWork.notify_all();
    for (std::thread& thread : threads) thread.join();
    close(signal);
}

void Workers::Add(Id id, Request request) {
    {
        const std::scoped_lock lock(mutex);
        waiting.emplace_back(id, std::move(request));
    }
    hasWork.notify_one();
}

auto Workers::TakeFinished() -> std::vector<std::pair<Id, Reply>> {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto ignored = read(signal, &count, sizeof count);
    const std::scoped_lock lock(mutex);
    return std::exchange(finished, {});
}

void Workers::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        hasWork.wait(lock, [&] { return isStopping || !waiting.empty(); });
        if (isStopping) return;
        auto [id, request] = std::move(waiting.front());
        waiting.pop_front();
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
        return {500, "", "text/plain"};
    }
}

}  // namespace Server
