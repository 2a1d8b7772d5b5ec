/*
 * Routes messages to handlers registered by type and filter. A message without a delay is
 * delivered inside `SendMessage`; others wait in a queue that `Update` counts down, delivers from
 * and then tidies. Listener changes are made at once or held until the end of `Update`. All of it
 * shares one `State`, and only messages that went through the queue are released here.
 */
#include "framework/dispatcher/MessageDispatcher.h"

#include <algorithm>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"
#include "framework/dispatcher/DispatcherTimer.h"
#include "framework/dispatcher/MessageInstance.h"

using namespace Engine;

namespace Tovrin::Dispatcher::MessageDispatcher {

namespace {

using Request = std::shared_ptr<MessageInstance>;
using HandlersByFilter = OrderedMap<std::string, std::vector<MessageHandler>>;

struct State {
    // Creating the state also creates the node that drives it, so using the bus is enough to start
    // it.
    Ref<DispatcherTimer> dispatchTimer = Node::Create("DispatcherTimer")->AddComponent<DispatcherTimer>();
    MessageHandler messageNotHandled;
    int frameCounter = 0;
    /// Waiting for their delay.
    std::vector<std::shared_ptr<IMessage>> messages;
    // By message type, then by filter; the empty filter holds those who hear everything of the
    // type.
    OrderedMap<std::string, HandlersByFilter> messageHandlers;
    std::vector<Request> listenersWaitingAdd;
    std::vector<Request> listenersWaitingRemove;
};

State& Bus() {
    return Shared<State>();
}

// Listeners

Request MakeRequest(std::string_view messageType, std::string_view filter, MessageHandler handler) {
    Request request = MessageInstance::Allocate();
    request->MessageType = messageType;
    request->Filter = filter;
    request->Handler = std::move(handler);
    return request;
}

void AddNow(const Request& request) {
    // Makes the type and filter entries if they are new. An empty handler leaves an empty list
    // behind, which `Deliver` later asks to have removed.
    auto& handlers = Bus().messageHandlers[request->MessageType][request->Filter];
    if (request->Handler) handlers.push_back(request->Handler);
    MessageInstance::Release(request);
}

// Takes out one registration, the latest of those equal to the handler. An unknown type or filter
// changes nothing, but the request still goes back to its pool.
void RemoveNow(const Request& request) {
    HandlersByFilter* filters =
        request->MessageType.empty() ? nullptr : Bus().messageHandlers.Find(request->MessageType);
    if (auto* handlers = filters ? filters->Find(request->Filter) : nullptr) {
        const auto latest = std::find(handlers->rbegin(), handlers->rend(), request->Handler);
        // `base()` points one past a reverse iterator's element, hence the `next`. Removing A from
        // {A, B, A} erases the last one and leaves {A, B}.
        if (latest != handlers->rend()) handlers->erase(std::next(latest).base());
        // Empty lists go, and then the type itself, so that a message nobody listens for finds no
        // entry.
        if (handlers->empty()) filters->Remove(request->Filter);
        if (filters->empty()) Bus().messageHandlers.Remove(request->MessageType);
    }
    MessageInstance::Release(request);
}

void ApplyLatestFirst(std::vector<Request>& requests, void (*apply)(const Request&)) {
    // Deferred additions A, B, C to one filter are registered, and so called, as C, B, A.
    std::for_each(requests.rbegin(), requests.rend(), apply);
    requests.clear();
}

// Delivery

bool IsAddressedTo(const IMessage& message, const std::string& filter) {
    if (filter.empty()) return true;
    if (const auto* object = std::get_if<Ref<Object>>(&message.Recipient())) {
        // An object is matched by its id alone, not its name: the filter "42" hears an object
        // whose id is 42. An id of 0 matches nothing.
        return object->Id() != 0 && Text::ParseInt(filter) == object->Id();
    }
    // A message addressed to nobody in particular has no name either, and reaches only the
    // listeners without a filter.
    const auto* name = std::get_if<std::string>(&message.Recipient());
    return name && Text::ToLower(*name) == Text::ToLower(filter);
}

void Deliver(IMessage& message) {
    // A copy, so that handlers may add and remove listeners.
    const HandlersByFilter listeners = Bus().messageHandlers.ValueOr(message.Type());
    bool heard = false;
    // Because of the copy, a handler removed during this loop is still called for this message,
    // and one added is not.
    for (const auto& [filter, handlers] : listeners) {
        if (handlers.empty()) {
            // Deferred, as `immediate` defaults to false. If a handler has joined the list by the
            // time this is applied, the list stays.
            RemoveListener(message.Type(), filter, {});
        } else if (IsAddressedTo(message, filter)) {
            heard = true;
            // Before the calls, so that a queued message whose handler throws is not delivered
            // again by the next `Update`.
            message.SetIsSend(true);
            for (const MessageHandler& handler : handlers) handler(message);
        }
    }
    if (heard) return;

    if (const MessageHandler fallback = Bus().messageNotHandled) fallback(message);
    // Nobody will finish with it, so a queued one can go back to its pool.
    message.SetIsHandled(true);
}

// The queue

void EnWaittingQueue(const std::shared_ptr<IMessage>& message) {
    // A message that is already waiting keeps its place and its first frame index.
    if (std::ranges::count(Bus().messages, message) > 0) return;
    message->SetFrameIndex(Bus().frameCounter);
    Bus().messages.push_back(message);
}

void CountDown(IMessage& message) {
    if (message.Delay() != kNextFrame) {
        // Held at 0, the value the delivery test looks for. A delay of 0.05 with steps of 0.02
        // goes to 0.03, 0.01 and 0, and is delivered in the third pass.
        message.SetDelay(std::max(message.Delay() - Time::Delta(), 0.0f));
    } else if (message.FrameIndex() < Bus().frameCounter) {
        message.SetDelay(0);
    }
}

void ExecuteMessageDelay() {
    // By index: handlers may queue more, and those are visited in the same pass.
    for (std::size_t index = 0; index < Bus().messages.size(); ++index) {
        // A pointer of its own, since a handler that queues a message may make the vector
        // reallocate.
        const std::shared_ptr<IMessage> message = Bus().messages[index];
        CountDown(*message);
        if (!message->IsSend() && message->Delay() == 0) Deliver(*message);
    }
}

void RemoveMessgageHandled() {
    auto& messages = Bus().messages;
    // Backwards, so that erasing does not shift the entries still to be visited.
    for (auto index = std::ssize(messages) - 1; index >= 0; --index) {
        const std::shared_ptr<IMessage> message = messages[index];
        if (message->IsSend() || message->IsHandled()) messages.erase(messages.begin() + index);
        // A listener may be keeping a record that it did not mark as handled.
        if (message->IsHandled()) message->Release();
    }
    ApplyLatestFirst(Bus().listenersWaitingRemove, RemoveNow);
}

void AddWaitingMessage() {
    ApplyLatestFirst(Bus().listenersWaitingAdd, AddNow);
}

}  // namespace

void SendMessage(const std::shared_ptr<IMessage>& message) {
    if (!message) return;
    // `kNextFrame` is negative, so it takes the queue as well.
    message->Delay() != 0 ? EnWaittingQueue(message) : Deliver(*message);
}

void AddListener(std::string_view messageType, MessageHandler handler) {
    AddListener(messageType, "", std::move(handler), /*immediate=*/true);
}

void AddListener(std::string_view messageType, std::string_view filter, MessageHandler handler, bool immediate) {
    const Request request = MakeRequest(messageType, filter, std::move(handler));
    immediate ? AddNow(request) : Bus().listenersWaitingAdd.push_back(request);
}

void RemoveListener(std::string_view messageType, MessageHandler handler) {
    RemoveListener(messageType, "", std::move(handler), /*immediate=*/true);
}

void RemoveListener(std::string_view messageType, std::string_view filter, MessageHandler handler, bool immediate) {
    const Request request = MakeRequest(messageType, filter, std::move(handler));
    immediate ? RemoveNow(request) : Bus().listenersWaitingRemove.push_back(request);
}

// Delivery comes first, so this pass still uses the old listeners. Removals precede additions, so
// a handler deferred for both ends up registered.
void Update() {
    ExecuteMessageDelay();
    RemoveMessgageHandled();
    AddWaitingMessage();
}

void ClearMessages() {
    Bus().messages.clear();
}

void ClearListeners() {
    Bus().messageHandlers.clear();
    // The waiting changes go too, or the next `Update` would bring back listeners that were just
    // cleared.
    Bus().listenersWaitingAdd.clear();
    Bus().listenersWaitingRemove.clear();
}

// Returned by reference, to be assigned to. `ClearListeners` leaves it in place.
MessageHandler& MessageNotHandled() {
    return Bus().messageNotHandled;
}

int& FrameCounter() {
    return Bus().frameCounter;
}

}  // namespace Tovrin::Dispatcher::MessageDispatcher
