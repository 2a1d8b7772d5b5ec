/// A listener's callback, written `{this, &HomeScreen::OnNewsRead}`. The method takes an `IMessage&`, or nothing.
/// Two handlers of one object and method are equal, so a listener is removed by naming it again.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "framework/dispatcher/IMessage.h"

namespace Tovrin::Dispatcher {

class MessageHandler {
public:
    MessageHandler() = default;

    /// An owner that is not an `Engine::Object` must remove its handlers before it goes.
    template <class Owner, class Signature>
    MessageHandler(std::type_identity_t<Owner>* owner, Signature Owner::* method)
        : binding(std::make_shared<Bound<Owner, Signature Owner::*>>(owner, method)) {}

    explicit operator bool() const { return binding != nullptr; }
    void operator()(IMessage& message) const { binding->Call(message); }
    bool operator==(const MessageHandler& other) const {
        return binding && other.binding ? binding->Equals(*other.binding) : binding == other.binding;
    }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual void Call(IMessage& message) const = 0;
        virtual bool Equals(const Binding& other) const = 0;
    };

    template <class Owner, class Method>
    struct Bound final : Binding {
        Bound(Owner* owner, Method method) : owner(owner), method(method) {}

        void Call([[maybe_unused]] IMessage& message) const override {
            if (!owner) return;
            if constexpr (std::is_invocable_v<Method, Owner&>) {
                std::invoke(method, *owner);
            } else {
                std::invoke(method, *owner, message);
            }
        }

        bool Equals(const Binding& other) const override {
            const auto* same = dynamic_cast<const Bound*>(&other);
            return same && same->owner == owner && same->method == method;
        }

        std::conditional_t<std::is_base_of_v<Engine::Object, Owner>, Engine::Ref<Owner>, Owner*> owner;
        Method method;
    };

    std::shared_ptr<const Binding> binding;
};

}  // namespace Tovrin::Dispatcher
