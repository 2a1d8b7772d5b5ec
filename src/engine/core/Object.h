/// Identity and weak references: everything that can be destroyed while others still point at it is an `Object`,
/// and whoever keeps such a pointer keeps a `Ref`.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Engine {

/// Unique within a run, never reused, and above 1,000,000 so that it cannot be taken for a content id.
using InstanceId = int;

/// Thrown by dereferencing a `Ref` that is empty or whose target has been destroyed.
class MissingObject : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Object;

namespace Detail {

/// Outlives its object for as long as references to it exist.
struct Lifeline {
    Object* object = nullptr;  // Null once destroyed.
    Object* twin = nullptr;    // The object's copy, while a clone is being made.
    InstanceId id = 0;
    int holders = 1;
};

void Release(Lifeline* lifeline) noexcept;
[[noreturn]] void ThrowMissing(const std::type_info& pointerType, bool wasDestroyed);

}  // namespace Detail

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    InstanceId Id() const { return lifeline->id; }

    /// True once destruction has taken effect. Only a task that outlived its component can see this of `this`.
    bool IsDestroyed() const { return lifeline->object == nullptr; }

protected:
    Object();

private:
    template <class T>
    friend class Ref;
    friend class World;
    friend class Cloner;

    Detail::Lifeline* lifeline;
};

/// A weak reference: false once its target is destroyed, yet still comparable by identity. It converts to a raw
/// pointer (null when false), which is good for one call. `T` may be incomplete, or an interface of an `Object`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), lifeline(object ? LifelineOf(object) : nullptr) {
        Hold();
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), lifeline(other.lifeline) {
        Hold();
    }

    Ref(const Ref& other) : target(other.target), lifeline(other.lifeline) { Hold(); }
    Ref(Ref&& other) noexcept : target(other.target), lifeline(std::exchange(other.lifeline, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Ref() {
        if (lifeline) Detail::Release(lifeline);
    }

    T* Get() const { return lifeline && lifeline->object ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifeline || !lifeline->object) Detail::ThrowMissing(typeid(T*), lifeline != nullptr);
        return target;
    }

    /// The target as a subclass or interface; false when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Readable after destruction too; 0 for an empty reference.
    InstanceId Id() const { return lifeline ? lifeline->id : 0; }

    /// While a clone is being made: the target's copy if it lies inside what is cloned, else the target itself.
    Ref Twin() const { return lifeline && lifeline->twin ? Ref(dynamic_cast<T*>(lifeline->twin)) : *this; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifeline == other.lifeline;
    }
    template <class U>
    bool operator==(U* object) const {
        return object ? lifeline == LifelineOf(object) : Get() == nullptr;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static Detail::Lifeline* LifelineOf(U* object) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(object)->lifeline;
        } else {
            return dynamic_cast<const Object&>(*object).lifeline;
        }
    }

    void Hold() {
        if (lifeline) ++lifeline->holders;
    }

    T* target = nullptr;
    Detail::Lifeline* lifeline = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return static_cast<std::size_t>(ref.Id()); }
};
