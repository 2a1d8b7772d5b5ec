/// The short way to broadcast: `MessageSender::SendMessage(MessageIds::kCoinUpdated)`.
#pragma once

#include <memory>
#include <string_view>

#include "framework/dispatcher/IMessage.h"
#include "framework/dispatcher/MessageIds.h"

namespace Tovrin::Dispatcher {

class MessageSender {
public:
    /// `delayTime` is in scaled seconds, or `kNextFrame`.
    static void SendMessage(std::string_view type, float delayTime = 0);

protected:
    static void SendMessage(const std::shared_ptr<IMessage>& message);
};

}  // namespace Tovrin::Dispatcher
