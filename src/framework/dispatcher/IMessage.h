/// A message as the dispatcher and its listeners see it.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace Tovrin::Dispatcher {

/// Nobody in particular, a name, or an object. Listeners with a filter hear only what is addressed to that name or id.
using MessageRecipient = std::variant<std::monostate, std::string, Engine::Ref<Engine::Object>>;

/// As a delay: deliver in the next frame.
inline constexpr float kNextFrame = -1;

class IMessage {
public:
    virtual ~IMessage() = default;

    virtual const std::string& Type() const = 0;
    virtual const MessageRecipient& Recipient() const = 0;
    /// Scaled seconds left before delivery, or `kNextFrame`.
    virtual float Delay() const = 0;
    virtual void SetDelay(float value) = 0;
    /// It has reached at least one handler.
    virtual bool IsSend() const = 0;
    virtual void SetIsSend(bool value) = 0;
    /// It is finished with, and may go back to its pool.
    virtual bool IsHandled() const = 0;
    virtual void SetIsHandled(bool value) = 0;
    /// The dispatcher's frame when it was queued.
    virtual int FrameIndex() const = 0;
    virtual void SetFrameIndex(int value) = 0;
    virtual void Release() = 0;
};

}  // namespace Tovrin::Dispatcher
