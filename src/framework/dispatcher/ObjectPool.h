/// Records made in advance and handed out like a stack, so that steady use makes no new ones.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Tovrin::Dispatcher {

template <class T>
class ObjectPool {
public:
    ObjectPool(std::size_t size, int growSize) : growSize(growSize) { Resize(size, /*copyExisting=*/false); }

    /// Null when the pool is used up and may not grow.
    std::shared_ptr<T> Allocate() {
        if (nextIndex >= pool.size() && growSize > 0) Resize(pool.size() + growSize, /*copyExisting=*/true);
        return nextIndex < pool.size() ? pool[nextIndex++] : nullptr;
    }

    /// Dropped when nothing is handed out.
    void Release(std::shared_ptr<T> instance) {
        if (nextIndex > 0 && --nextIndex < pool.size()) pool[nextIndex] = std::move(instance);
    }

    void Resize(std::size_t size, bool copyExisting) {
        const std::scoped_lock lock(resizing);
        if (!copyExisting) pool.clear();
        pool.resize(size);
        for (std::shared_ptr<T>& slot : pool) {
            if (!slot) slot = std::make_shared<T>();
        }
    }

    std::size_t Size() const { return pool.size(); }

private:
    int growSize;
    std::vector<std::shared_ptr<T>> pool;
    /// How many are handed out, and so the slot of the next.
    std::size_t nextIndex = 0;
    std::mutex resizing;
};

/// The run's pool of one of the dispatcher's kinds of record.
template <class T>
struct RecordPool : ObjectPool<T> {
    static constexpr std::size_t kStartSize = 40;
    static constexpr int kGrowSize = 10;

    RecordPool() : ObjectPool<T>(kStartSize, kGrowSize) {}
};

}  // namespace Tovrin::Dispatcher
