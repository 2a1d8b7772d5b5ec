/*
 * Fills a pooled message with an empty recipient, a type and a delay, and passes it to the
 * dispatcher; only a message with zero delay is released here, once the dispatcher's call has
 * returned.
 */
#include "framework/dispatcher/MessageSender.h"

#include "framework/dispatcher/Message.h"
#include "framework/dispatcher/MessageDispatcher.h"

namespace Tovrin::Dispatcher {

void MessageSender::SendMessage(std::string_view type, float delayTime) {
    const std::shared_ptr<Message> message = Message::Allocate();
    message->SetRecipient(std::string());
    message->SetType(type);
    message->SetDelay(delayTime);
    SendMessage(message);
}

void MessageSender::SendMessage(const std::shared_ptr<IMessage>& message) {
    MessageDispatcher::SendMessage(message);
    // A delayed record now belongs to the dispatcher's queue.
    if (message->Delay() == 0) message->Release();
}

}  // namespace Tovrin::Dispatcher
