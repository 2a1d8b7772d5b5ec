/*
 * Checks how a running game receives links and messages from other processes, and how it opens web
 * pages. For the first, a folder is claimed, messages are sent to it by path, and they take effect
 * when the owner calls DeliverMessages. The Till component records what reaches its handlers. The
 * browser tests replace the opener with a function, so no page is really opened.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/Browser.h"
#include "engine/platform/InstanceLink.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/scene/Registration.h"
#include "support/engine/EngineHarness.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct Till : Component {
    // Both names lead to the same method, so a refused "Refund" cannot be missed: had it come
    // through, its text would be in the notes.
    static void Describe(Fields<Till>& fields) { fields.Handler("OnPaid", &Till::Note).Handler("Refund", &Till::Note); }
    void Note(std::string text) { notes.push_back(std::move(text)); }
    std::vector<std::string> notes;
};
ENGINE_COMPONENT(Till);

TEST(InstanceLink, OneProcessOwnsAFolderAndOnlyItsUserCanWriteToIt) {
    const TemporaryFolder temporary;
    // A name of 150 characters makes the socket's path longer than the 108 bytes a Unix socket
    // address holds on Linux, so the link has to cope with that.
    const std::string folder = temporary.Path() + "/" + std::string(150, 'x');
    // Nobody has claimed the folder yet, so there is no one to send to.
    EXPECT_FALSE(InstanceLink::Send(folder, {.link = "a"}));
    auto link = InstanceLink::Claim(folder);
    ASSERT_TRUE(link);
    EXPECT_FALSE(InstanceLink::Claim(folder));
    // Succeeds although the owner has not asked for its messages: sending does not wait for
    // delivery.
    EXPECT_TRUE(InstanceLink::Send(folder, {.link = "a"}));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder + "/instance.socket").permissions(),
              perms::owner_read | perms::owner_write);

    link.reset();
    // A file under the socket's name, with no process behind it, must not pass for a running
    // owner, nor keep the next one from claiming the folder.
    temporary.Write(std::string(150, 'x') + "/instance.socket", "left by a killed game");
    EXPECT_FALSE(InstanceLink::Send(folder, {.link = "a"}));
    EXPECT_TRUE(InstanceLink::Claim(folder));
}

TEST(InstanceLink, DeliversLinksAndOnlyTheMessagesThatTheGameAllows) {
    EngineHarness harness;
    const auto link = InstanceLink::Claim(harness.DataFolder());
    const auto till = Node::Create("Shop")->AddComponent<Till>();
    const auto other = Node::Create("Other")->AddComponent<Till>();
    harness.App().deepLinkActivated.Add(till.Get(), &Till::Note);
    // Permission holds for this node and this handler together. Below, one message has the wrong
    // handler and one the wrong node.
    PlatformMessages::Allow("Shop", "OnPaid");

    const InstanceMessage messages[] = {{.link = "game://pay?a=\"1\""},
                                        {.node = "Shop", .handler = "Refund", .text = "no"},
                                        {.node = "Other", .handler = "OnPaid", .text = "no"},
                                        {.node = "Shop", .handler = "OnPaid", .text = "yes"}};
    // Sending succeeds for the forbidden messages as well; they are sorted out on delivery.
    for (const InstanceMessage& message : messages) ASSERT_TRUE(InstanceLink::Send(harness.DataFolder(), message));
    EXPECT_TRUE(link->DeliverMessages());
    // The first call took everything, so the second has nothing to report.
    EXPECT_FALSE(link->DeliverMessages());
    // The link needed no permission, its quotes survived the trip, and the order of sending was
    // kept.
    EXPECT_THAT(till->notes, ElementsAre("game://pay?a=\"1\"", "yes"));
    EXPECT_THAT(other->notes, ElementsAre());
}

TEST(Browser, OpensOnlyWebAddresses) {
    EngineHarness harness;
    std::vector<std::string> opened;
    Browser::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "example.com", ""}) {
        EXPECT_FALSE(harness.Await(Browser::Open(url))) << url;
    }
    EXPECT_TRUE(harness.Await(Browser::Open("https://example.com/pay?a=1&b=$(id)")));
    // Only the web address got as far as the opener, and unchanged: "&" and "$(id)" were not
    // interpreted on the way.
    EXPECT_THAT(opened, ElementsAre("https://example.com/pay?a=1&b=$(id)"));
}

TEST(Browser, SaysWhenNoBrowserTookThePage) {
    EngineHarness harness;
    // A run without devices has none.
    EXPECT_FALSE(harness.Await(Browser::Open("https://example.com/pay")));
    Browser::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(harness.Await(Browser::Open("https://example.com/pay")));
}

}  // namespace
