#include "engine/render/PictureDecoder.h"

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"

namespace Engine {
namespace {

/// Below the main thread's share, so that the frame and the software renderer's threads go first.
constexpr int kNiceness = 10;

}  // namespace

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

std::shared_ptr<PictureJob> PictureDecoder::Decode(std::shared_ptr<const std::string> file, PictureFile::Header header,
                                                   glm::ivec2 most) {
    auto job = std::make_shared<PictureJob>(std::move(file), header, most);
    {
        const std::scoped_lock lock(mutex);
        // A run that never decodes a picture starts no thread.
        while (threads.size() < kThreads) threads.emplace_back([this] { Work(); });
        queue.push_back(job);
        ++requests;
    }
    wake.notify_one();
    return job;
}

void PictureDecoder::Finish() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return queue.empty() && busy == 0; });
}

int PictureDecoder::Pending() const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(queue.size()) + busy;
}

Task<> PictureDecoder::Settled(float mostSeconds) {
    const double until = Time::RealNow() + mostSeconds;
    // A frame that draws what is new asks for its pictures.
    co_await Wait::NextFrame();
    while (Shared<PictureDecoder>().Pending() > 0 && Time::RealNow() < until) co_await Wait::NextFrame();
}

void PictureDecoder::Work() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        const std::shared_ptr<PictureJob> job = std::move(queue.front());
        queue.pop_front();
        ++busy;
        lock.unlock();

        job->result = PictureFile::Decode(*job->file, job->header, job->most, stopping);
        // Made here, the device has only to copy them: making them there would cost the frame.
        if (job->result.refusal.empty()) job->result.mipmaps = PictureFile::Mipmaps(job->result.pixels);
        ++decodes;
        job->done.store(true, std::memory_order_release);

        lock.lock();
        --busy;
        if (queue.empty() && busy == 0) idle.notify_all();
    }
}

}  // namespace Engine
