/// A pooled request to add or remove one listener.
#pragma once

#include <memory>
#include <string>

#include "framework/dispatcher/MessageHandler.h"

namespace Tovrin::Dispatcher {

struct MessageInstance {
    /// An empty request from the pool.
    static std::shared_ptr<MessageInstance> Allocate();
    static void Release(std::shared_ptr<MessageInstance> instance);

    std::string MessageType;
    std::string Filter;
    MessageHandler Handler;
};

}  // namespace Tovrin::Dispatcher
