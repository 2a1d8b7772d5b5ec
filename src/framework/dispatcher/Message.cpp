/*
 * Takes message records from a shared pool and returns them emptied.
 */
#include "framework/dispatcher/Message.h"

#include "engine/core/Shared.h"
#include "framework/dispatcher/ObjectPool.h"

namespace Tovrin::Dispatcher {

std::shared_ptr<Message> Message::Allocate() {
    std::shared_ptr<Message> message = Engine::Shared<RecordPool<Message>>().Allocate();
    message->Clear();
    return message;
}

void Message::Clear() {
    type.clear();
    sender.reset();
    recipient = {};
    data.reset();
    id = 0;
    delay = 0;
    isSend = false;
    isHandled = false;
}

void Message::Release() {
    Clear();
    // After `Clear`, which resets both flags. A released record thus reads as finished, and the
    // queue would drop it undelivered.
    isSend = true;
    isHandled = true;
    Engine::Shared<RecordPool<Message>>().Release(shared_from_this());
}

}  // namespace Tovrin::Dispatcher
