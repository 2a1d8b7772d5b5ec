/// A list of handlers, raised on a snapshot so that a handler may add, remove or destroy anything.
///
///     button->clicked.Add(this, &ShopScreen::OnBuy);        // may return a Task<>; skipped once `this` is destroyed
///     button->clicked.Add(this, [this, id] { Buy(id); });   // the same protection for a lambda
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Engine {

/// What a handler called by name receives: a clip event's value, a slider's position, a message's text.
struct Argument {
    float number = 0;
    std::string_view text;
};

/// A handler that a template bound by name.
struct NamedHandler {
    Ref<Object> target;
    std::string name;

    void Call(const Argument& argument) const;
};

namespace Detail {

template <class... Args>
Argument ToArgument(const Args&... arguments) {
    Argument result;
    [[maybe_unused]] const auto take = [&]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) result.number = static_cast<float>(value);
        if constexpr (std::is_convertible_v<const T&, std::string_view>) result.text = value;
    };
    (take(arguments), ...);
    return result;
}

}  // namespace Detail

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// An owner that is not an `Object` must remove its handlers before it goes.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Handler handler{.owner = Identity(owner)};
        if constexpr (std::is_base_of_v<Object, Owner>) handler.life = static_cast<const Object*>(owner);
        if constexpr (std::is_member_function_pointer_v<Function>) {
            handler.method = Bytes(function);
            handler.call = [owner, function](Args... arguments) {
                static_cast<void>((owner->*function)(arguments...));
            };
        } else {
            handler.call = std::move(function);
        }
        Edit().push_back(std::move(handler));
    }

    /// A handler without an owner stays until `Clear`.
    void Add(Callback callback) {
        if (callback) Edit().push_back({.call = std::move(callback)});
    }

    /// Removes the latest handler of that object and method.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        auto& list = Edit();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Handler& handler) {
            return handler.owner == Identity(owner) && handler.method == Bytes(method);
        });
        if (found != list.rend()) list.erase(std::next(found).base());
    }

    template <class Owner>
    void RemoveAll(Owner* owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == Identity(owner); });
    }

    /// Removes what code added; what the template bound stays.
    void Clear() { handlers.reset(); }
    bool IsEmpty() const { return named.empty() && (!handlers || handlers->empty()); }

    void Raise(Args... arguments) const {
        const auto snapshot = handlers;
        for (const NamedHandler& handler : std::vector(named)) handler.Call(Detail::ToArgument(arguments...));
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (!handler.IsStale()) Guarded([&] { handler.call(arguments...); });
        }
    }

    /// What the template bound.
    std::vector<NamedHandler> named;

private:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        const void* owner = nullptr;
        MethodBytes method{};
        Ref<const Object> life;
        Callback call;

        bool IsStale() const { return life.Id() != 0 && !life; }
    };

    template <class Owner>
    static const void* Identity(Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>) return dynamic_cast<const void*>(owner);
        return owner;
    }

    template <class Method>
    static MethodBytes Bytes(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes));
        MethodBytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(Method));
        return bytes;
    }

    /// Copies the list only while a raise is walking it.
    std::vector<Handler>& Edit() {
        if (!handlers) handlers = std::make_shared<std::vector<Handler>>();
        if (handlers.use_count() > 1) handlers = std::make_shared<std::vector<Handler>>(*handlers);
        std::erase_if(*handlers, [](const Handler& handler) { return handler.IsStale(); });
        return *handlers;
    }

    std::shared_ptr<std::vector<Handler>> handlers;
};

}  // namespace Engine
