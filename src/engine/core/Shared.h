/// Run-wide state. What would otherwise be a static variable is `Shared<T>()`: made on first use, owned by the
/// running `Application`, and gone with it, so that one run leaves nothing to the next.
#pragma once

#include <cstddef>

namespace Engine {

namespace Detail {

std::size_t NextSharedSlot();
void* SharedAt(std::size_t slot);
void KeepShared(std::size_t slot, void* value, void (*drop)(void*));

template <class T>
std::size_t SharedSlot() {
    static const std::size_t slot = NextSharedSlot();
    return slot;
}

}  // namespace Detail

/// The run's `T` if something has already asked for it; null otherwise, and outside a run.
template <class T>
T* FindShared() {
    return static_cast<T*>(Detail::SharedAt(Detail::SharedSlot<T>()));
}

/// The run's one `T`. These are dropped in reverse order of creation, after every node and task.
template <class T>
T& Shared() {
    if (T* existing = FindShared<T>()) return *existing;
    T* made = new T();
    Detail::KeepShared(Detail::SharedSlot<T>(), made, [](void* value) { delete static_cast<T*>(value); });
    return *made;
}

}  // namespace Engine
