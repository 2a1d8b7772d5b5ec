/// The message bus, for screens that hold no reference to each other. `MessageSender` is the usual way to send.
///
///     MessageDispatcher::AddListener(MessageIds::kCoinUpdated, {this, &ResourceBar::Refresh});
#pragma once

#include <memory>
#include <string_view>

#include "framework/dispatcher/MessageHandler.h"
#include "framework/dispatcher/MessageIds.h"

namespace Tovrin::Dispatcher::MessageDispatcher {

/// Delivers now, or queues a message that has a delay. A handler's exception reaches the sender.
void SendMessage(const std::shared_ptr<IMessage>& message);

/// Hears every message of the type, from now on. A handler added twice is called twice.
void AddListener(std::string_view messageType, MessageHandler handler);
/// `filter` is a recipient's name or instance id. What is not `immediate` happens at the end of the next `Update`.
void AddListener(std::string_view messageType, std::string_view filter, MessageHandler handler, bool immediate);
void RemoveListener(std::string_view messageType, MessageHandler handler);
void RemoveListener(std::string_view messageType, std::string_view filter, MessageHandler handler,
                    bool immediate = false);

/// Delivers the messages that are due, and applies the deferred changes. The timer calls it once a frame.
void Update();
void ClearMessages();
void ClearListeners();

/// Called with each message that reached nobody, if set.
MessageHandler& MessageNotHandled();
/// Raised by the timer at the end of every frame.
int& FrameCounter();

}  // namespace Tovrin::Dispatcher::MessageDispatcher
