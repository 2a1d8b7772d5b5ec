#include "engine/render/PictureDecoder.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"

namespace Engine {

PictureDecoder::~PictureDecoder() {
    // What is being decoded stops where the decoder allows, and the threads, which go first, drop what waits.
    stopping = true;
}

std::shared_ptr<PictureJob> PictureDecoder::Decode(std::shared_ptr<const std::string> file, PictureFile::Header header,
                                                   glm::ivec2 most) {
    auto job = std::make_shared<PictureJob>(std::move(file), header, most);
    {
        const std::scoped_lock lock(mutex);
        ++pending;
        ++requests;
    }
    threads.Add([this, job] { Work(*job); });
    return job;
}

void PictureDecoder::Finish() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return pending == 0; });
}

int PictureDecoder::Pending() const {
    const std::scoped_lock lock(mutex);
    return pending;
}

Task<> PictureDecoder::Settled(float mostSeconds) {
    const double until = Time::RealNow() + mostSeconds;
    // A frame that draws what is new asks for its pictures.
    co_await Wait::NextFrame();
    while (Shared<PictureDecoder>().Pending() > 0 && Time::RealNow() < until) co_await Wait::NextFrame();
}

void PictureDecoder::Work(PictureJob& job) {
    job.result = PictureFile::Decode(*job.file, job.header, job.most, stopping);
    // Made here, the device has only to copy them: making them there would cost the frame.
    if (job.result.refusal.empty()) job.result.mipmaps = PictureFile::Mipmaps(job.result.pixels);
    ++decodes;
    job.done.store(true, std::memory_order_release);

    const std::scoped_lock lock(mutex);
    if (--pending == 0) idle.notify_all();
}

}  // namespace Engine
