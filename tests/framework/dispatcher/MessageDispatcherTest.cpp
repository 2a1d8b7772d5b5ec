/*
 * Sends messages to handlers that each append to one string, so that both the number and the order
 * of calls can be read as text. Immediate sends are checked straight away, while delayed messages
 * and deferred listener changes need frames to pass in between. The last test works on the record
 * pools alone, without an engine.
 */
#include "framework/dispatcher/MessageDispatcher.h"

#include "framework/FrameworkTest.h"
#include "framework/dispatcher/Message.h"
#include "framework/dispatcher/MessageSender.h"
#include "framework/dispatcher/ObjectPool.h"

using namespace Engine;
using namespace Tovrin::Dispatcher;
using namespace Tovrin::Dispatcher::MessageDispatcher;

namespace Probes {

// Counts into an integer owned by the test, so the count can still be read after the component is
// destroyed.
struct Listener : Component {
    void Hear() { ++*count; }
    int* count = nullptr;
};

}  // namespace Probes

ENGINE_COMPONENT(Probes::Listener);

namespace {

struct Dispatcher : FrameworkTest {
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    void Name(IMessage& message) { heard += message.Type(); }
    void Throw() { throw std::runtime_error("refused"); }
    void SwapAForB() {
        RemoveListener("Ping", a);
        AddListener("Ping", "", b, /*immediate=*/false);
    }

    // Empties the record as it returns it, so each check sees only what was heard since the one
    // before.
    std::string Heard() { return std::exchange(heard, {}); }
    std::string Ping(MessageRecipient recipient = {}) {
        const auto message = Message::Allocate();
        message->SetType("Ping");
        message->SetRecipient(std::move(recipient));
        SendMessage(message);
        return Heard();
    }

    const MessageHandler a{this, &Dispatcher::A};
    const MessageHandler b{this, &Dispatcher::B};
    std::string heard;
};

TEST_F(Dispatcher, RemovingDropsTheLatestEqualHandler) {
    for (const auto& handler : {a, b, a}) AddListener("Ping", handler);
    EXPECT_EQ(Ping(), "aba");
    // A newly built handler with the same object and method equals the stored one. Of "aba" the
    // last a goes, leaving "ab"; removing the first would leave "ba".
    RemoveListener("Ping", {this, &Dispatcher::A});
    RemoveListener("Unknown", a);
    EXPECT_EQ(Ping(), "ab");
}

TEST_F(Dispatcher, FiltersMatchANameOrAnInstanceId) {
    const Ref<Object> node = Node::Create("Target");
    // Called for a message that no listener took; it writes the message type, so "Ping" in the
    // results below means unhandled.
    MessageNotHandled() = {this, &Dispatcher::Name};
    AddListener("Ping", "Hero", a, true);
    AddListener("Ping", std::to_string(node.Id()), b, true);

    EXPECT_EQ(Ping("hERO"), "a");
    EXPECT_EQ(Ping(node), "b");
    EXPECT_EQ(Ping(), "Ping");
    // A node sent as recipient is matched by its instance id, not by its name, so the "Hero"
    // filter does not apply.
    EXPECT_EQ(Ping(Ref<Object>(Node::Create("Hero"))), "Ping");
    AddListener("Ping", b);
    EXPECT_EQ(Ping("Hero"), "ab") << "a listener without a filter hears everything";
}

TEST_F(Dispatcher, DelaysRunOnScaledTimeAndAcrossScenes) {
    AddListener("Ping", a);
    MessageSender::SendMessage("Ping", 0.5f);
    Time::SetScale(0);
    LoadScene("Empty");
    Advance(2);
    // The two seconds at scale zero, with a scene change among them, use up none of the delay.
    // From here 0.45 s is too early for 0.5 s, and 0.55 s is past it.
    Time::SetScale(1);
    Advance(0.45f);
    EXPECT_EQ(Heard(), "");
    Advance(0.1f);
    EXPECT_EQ(Heard(), "a");
    Advance(1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Dispatcher, ANextFrameMessageIsQueuedOnceAndWaitsForTheFramesEnd) {
    AddListener("Ping", a);
    Frame();
    const auto message = Message::Allocate();
    message->SetType("Ping");
    message->SetDelay(kNextFrame);
    SendMessage(message);
    // The same record sent again while it is waiting is not queued twice, so a single "a" arrives.
    // Neither the bare update nor the first whole frame below delivers it; the second frame does.
    SendMessage(message);

    Update();
    Frame();
    EXPECT_EQ(Heard(), "");
    Frame();
    EXPECT_EQ(Heard(), "a");
}

TEST_F(Dispatcher, DeferredChangesComeAfterTheDueMessagesAndLatestFirst) {
    AddListener("Ping", "", a, false);
    AddListener("Ping", "", b, false);
    MessageSender::SendMessage("Ping", 0.001f);
    Frame();
    // The message fell due in the same frame in which the listeners were added, but before they
    // took effect.
    EXPECT_EQ(Heard(), "");

    RemoveListener("Ping", "", b);
    // The removal is still waiting, so b is heard once more. It also comes before a, although a
    // was added first.
    EXPECT_EQ(Ping(), "ba");
    Frame();
    EXPECT_EQ(Ping(), "a");
}

TEST_F(Dispatcher, HandlersMayChangeTheListenersOrThrow) {
    AddListener("Ping", {this, &Dispatcher::SwapAForB});
    AddListener("Ping", a);
    // The swap runs first, yet this round still calls a and does not call b. The change shows only
    // after a frame.
    EXPECT_EQ(Ping(), "a");
    Frame();
    EXPECT_EQ(Ping(), "b");

    AddListener("Bad", {this, &Dispatcher::Throw});
    AddListener("Bad", a);
    // The exception passes through to the sender and ends the round, so a, which comes after, is
    // not called.
    EXPECT_THROW(MessageSender::SendMessage("Bad"), std::runtime_error);
    EXPECT_EQ(Heard(), "");
}

TEST_F(Dispatcher, ADestroyedListenerIsSkipped) {
    int count = 0;
    const auto listener = Node::Create("Listener")->AddComponent<Probes::Listener>();
    listener->count = &count;
    AddListener("Ping", {listener.Get(), &Probes::Listener::Hear});
    Ping();
    listener->GetNode()->Destroy();
    Frame();
    Ping();
    EXPECT_EQ(count, 1);
}

TEST_F(Dispatcher, SteadySendingReusesItsRecords) {
    AddListener("Ping", a);
    for (int round = 0; round < 100; ++round) {
        MessageSender::SendMessage("Ping");
        MessageSender::SendMessage("Unheard", 0.001f);
        Frame();
    }
    // Two messages a round make 200 in all, yet the pool never grows, because unheard messages
    // give back their records too.
    EXPECT_EQ(Shared<RecordPool<Message>>().Size(), 40u);
}

TEST(DispatcherPool, GrowsWhenUsedUpAndDropsAStrayRelease) {
    RecordPool<int> pool;
    const auto stray = std::make_shared<int>();
    // The pool is full at this point, so the foreign record is dropped and none of the allocations
    // below returns it.
    pool.Release(stray);
    // The 41st request exceeds the 40 records at the start and makes the pool grow by ten to 50.
    // With 41 out, there is room to take in the stray one, which is then handed out next.
    for (int count = 0; count < 41; ++count) EXPECT_NE(pool.Allocate(), stray);
    EXPECT_EQ(pool.Size(), 50u);
    pool.Release(stray);
    EXPECT_EQ(pool.Allocate(), stray);

    // One record and no growth: the second request gets null.
    ObjectPool<int> fixed(1, 0);
    EXPECT_TRUE(fixed.Allocate());
    EXPECT_FALSE(fixed.Allocate());
}

}  // namespace
