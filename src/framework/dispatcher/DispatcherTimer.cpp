/*
 * Runs the message bus once per update, counts frames for it, and empties it when disabled.
 */
#include "framework/dispatcher/DispatcherTimer.h"

#include "engine/scene/Registration.h"
#include "framework/dispatcher/MessageDispatcher.h"

ENGINE_COMPONENT(Tovrin::Dispatcher::DispatcherTimer);

namespace Tovrin::Dispatcher {

void DispatcherTimer::OnUpdate() {
    MessageDispatcher::Update();
}

void DispatcherTimer::OnDisabled() {
    MessageDispatcher::ClearMessages();
    MessageDispatcher::ClearListeners();
}

Engine::Task<> DispatcherTimer::CountFrames() {
    while (true) {
        co_await Engine::Wait::EndOfFrame();
        // Raised after the frame's updates, so a `kNextFrame` message queued during them falls due
        // in the next frame.
        ++MessageDispatcher::FrameCounter();
    }
}

}  // namespace Tovrin::Dispatcher
