/*
 * Lets one process at a time hold a data folder, and lets others pass messages to it. The holder
 * is whoever has the lock on the folder; it then binds a datagram socket inside, to which a sender
 * writes one JSON object per datagram. Messages wait in the socket until the holder drains it, and
 * each becomes either a deep link event or a platform message.
 */
#include "engine/platform/InstanceLink.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/Json.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

constexpr const char* kSocketName = "instance.socket";
constexpr std::size_t kLongestMessage = std::size_t{64} << 10;

/// By way of the open folder, since its real path may be longer than a socket's address can be.
sockaddr_un AddressIn(int folder) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // The copy adds no terminator: it stops a byte short of the end, and the rest of the address
    // is already zero.
    fmt::format("/proc/self/fd/{}/{}", folder, kSocketName).copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

void Check(bool succeeded, const std::string& dataFolder) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Cannot use the data folder " + dataFolder);
}

}  // namespace

struct InstanceLink::Descriptors {
    explicit Descriptors(const std::string& dataFolder)
        : folder(::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

    Descriptor folder;
    Descriptor socket{::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
};

void InstanceMessage::Describe(Fields<InstanceMessage>& fields) {
    fields.Add("link", &InstanceMessage::link).Add("node", &InstanceMessage::node);
    fields.Add("handler", &InstanceMessage::handler).Add("text", &InstanceMessage::text);
}

std::unique_ptr<InstanceLink> InstanceLink::Claim(const std::string& dataFolder) {
    Check(Files::MakePrivateFolder(dataFolder), dataFolder);
    auto open = std::make_unique<Descriptors>(dataFolder);
    Check(open->folder >= 0 && open->socket >= 0, dataFolder);
    // The lock belongs to the open folder, so it lasts as long as the link keeps that descriptor,
    // and the kernel drops it even when the process is killed. Being held elsewhere is an expected
    // answer, null; other errors throw.
    if (flock(open->folder, LOCK_EX | LOCK_NB) != 0) {
        Check(errno == EWOULDBLOCK, dataFolder);
        return nullptr;
    }

    // A socket that is there was left by a game that was killed. The mode is set before the new one can be seen.
    unlinkat(open->folder, kSocketName, 0);
    const sockaddr_un address = AddressIn(open->folder);
    Check(fchmod(open->socket, S_IRUSR | S_IWUSR) == 0 &&
              bind(open->socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
          dataFolder);
    auto link = std::make_unique<InstanceLink>();
    link->open = std::move(open);
    return link;
}

// Takes no lock. A descriptor that failed to open makes the send fail too, and a full queue fails
// at once, as the socket does not block. True means queued, not yet handled.
bool InstanceLink::Send(const std::string& dataFolder, const InstanceMessage& message) {
    const Descriptors open(dataFolder);
    const sockaddr_un address = AddressIn(open.folder);
    const std::string text = Json::Write(message);
    return text.size() <= kLongestMessage && sendto(open.socket, text.data(), text.size(), 0,
                                                    reinterpret_cast<const sockaddr*>(&address), sizeof address) >= 0;
}

InstanceLink::~InstanceLink() {
    // Runs before the descriptors close, so still under the lock; after it, this could remove the
    // socket of the next holder.
    if (open) unlinkat(open->folder, kSocketName, 0);
}

bool InstanceLink::DeliverMessages() {
    bool hadLink = false;
    ssize_t length = 0;
    // Peeking with no buffer gives the datagram's full length and leaves it queued. An empty queue
    // gives -1, which ends the loop.
    while ((length = recv(open->socket, nullptr, 0, MSG_PEEK | MSG_TRUNC)) >= 0) {
        std::string text(std::min(static_cast<std::size_t>(length), kLongestMessage), '\0');
        // Takes the datagram off the queue, and whatever exceeds the buffer is lost with it.
        recv(open->socket, text.data(), text.size(), 0);

        const auto message = Json::TryParse<InstanceMessage>(text);
        if (!message) {
            Log::Warning("An unreadable message from another process was dropped");
        } else if (message->link.empty()) {
            Guarded([&] { PlatformMessages::Deliver(message->node, message->handler, message->text); });
        } else {
            hadLink = true;
            Application::Current().deepLinkActivated.Raise(message->link);
        }
    }
    return hadLink;
}

}  // namespace Engine
