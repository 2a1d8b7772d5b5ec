/*
 * Hands out listener requests from the shared record pool and blanks each one before it goes back,
 * so the next taker finds no leftover type, filter or handler.
 */
#include "framework/dispatcher/MessageInstance.h"

#include "engine/core/Shared.h"
#include "framework/dispatcher/ObjectPool.h"

namespace Tovrin::Dispatcher {

std::shared_ptr<MessageInstance> MessageInstance::Allocate() {
    return Engine::Shared<RecordPool<MessageInstance>>().Allocate();
}

void MessageInstance::Release(std::shared_ptr<MessageInstance> instance) {
    if (!instance) return;
    *instance = {};
    Engine::Shared<RecordPool<MessageInstance>>().Release(std::move(instance));
}

}  // namespace Tovrin::Dispatcher
