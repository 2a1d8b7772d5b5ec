/// Decodes pictures on two threads of its own, so that no file holds a frame. Nothing else is shared with them: a job
/// takes a file that nobody changes and gives back pixels that nobody else has seen, and the main thread takes them
/// once the job says it is done. Use it as `Shared<PictureDecoder>()`.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/render/PictureFile.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WorkerThreads.h"

namespace Engine {

/// One file to decode. The main thread reads the result once the job is done; the worker writes nothing after that.
class PictureJob {
public:
    PictureJob(std::shared_ptr<const std::string> file, PictureFile::Header header, glm::ivec2 most)
        : file(std::move(file)), header(header), most(most) {}

    bool IsDone() const { return done.load(std::memory_order_acquire); }
    /// Once it is done, and only once.
    PictureFile::Decoded Take() { return std::move(result); }
    glm::ivec2 Most() const { return most; }

private:
    friend class PictureDecoder;

    const std::shared_ptr<const std::string> file;
    const PictureFile::Header header;
    const glm::ivec2 most;
    PictureFile::Decoded result;
    std::atomic<bool> done = false;
};

class PictureDecoder {
public:
    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    /// Stops what is being decoded where the decoder allows, and waits for the threads.
    ~PictureDecoder();

    /// Queues the file, to be decoded to fit within `most` pixels a side.
    std::shared_ptr<PictureJob> Decode(std::shared_ptr<const std::string> file, PictureFile::Header header,
                                       glm::ivec2 most);
    /// Waits until every job handed over is done: for screenshots, tests and tools, never inside a frame.
    void Finish();
    /// Jobs handed over and not yet done.
    int Pending() const;
    /// Runs frames until the pictures that they have asked for are decoded, or `mostSeconds` of real time have
    /// passed: for a cover that should lift on a whole picture.
    static Task<> Settled(float mostSeconds);
    /// Jobs handed over in this run.
    int RequestCount() const { return requests.load(); }
    /// Files decoded in this run, refused ones included.
    int DecodeCount() const { return decodes.load(); }

private:
    static constexpr int kThreads = 2;
    /// Below the main thread's share, so that the frame and the software renderer's threads go first.
    static constexpr int kNiceness = 10;

    void Work(PictureJob& job);

    mutable std::mutex mutex;
    std::condition_variable idle;
    /// Handed over and not yet done.
    int pending = 0;
    std::atomic<bool> stopping = false;
    std::atomic<int> requests = 0;
    std::atomic<int> decodes = 0;
    /// Last, so that it is the first to go: it waits for the jobs under way, which use the rest.
    WorkerThreads threads{kThreads, kNiceness};
};

}  // namespace Engine
