/// The pooled message record.
#pragma once

#include <any>
#include <memory>

#include "framework/dispatcher/IMessage.h"

namespace Tovrin::Dispatcher {

// `Release` hands the pool a shared pointer to the record itself, so a `Message` must be owned by
// a `shared_ptr`, as those from `Allocate` are. On one held by value, `shared_from_this` would
// throw.
class Message : public IMessage, public std::enable_shared_from_this<Message> {
public:
    /// A cleared record from the pool.
    static std::shared_ptr<Message> Allocate();

    const std::string& Type() const override { return type; }
    void SetType(std::string_view value) { type = value; }
    void SetSender(std::any value) { sender = std::move(value); }
    const MessageRecipient& Recipient() const override { return recipient; }
    void SetRecipient(MessageRecipient value) { recipient = std::move(value); }
    float Delay() const override { return delay; }
    void SetDelay(float value) override { delay = value; }
    void SetData(std::any value) { data = std::move(value); }
    bool IsSend() const override { return isSend; }
    void SetIsSend(bool value) override { isSend = value; }
    bool IsHandled() const override { return isHandled; }
    void SetIsHandled(bool value) override { isHandled = value; }
    int FrameIndex() const override { return frameIndex; }
    void SetFrameIndex(int value) override { frameIndex = value; }

    // Both `Allocate` and `Release` go through this, so a derived record with fields of its own
    // must empty them in an override.
    virtual void Clear();
    void Release() override;

protected:
    std::string type;
    std::any sender;
    MessageRecipient recipient;
    // At 0 the dispatcher delivers at once; any other value sends the record to its queue.
    float delay = 0;
    int id = 0;
    std::any data;
    bool isSend = false;
    bool isHandled = false;
    // Left alone by `Clear`; the dispatcher's queue writes it on entry.
    int frameIndex = 0;
};

}  // namespace Tovrin::Dispatcher
