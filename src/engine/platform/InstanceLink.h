/// Makes one process the owner of a data folder, and lets that user's other processes write to it.
///
/// They send datagrams of JSON to "instance.socket" in the folder: `{"link": URL}` is a deep link, and
/// `{"node": NAME, "handler": NAME, "text": TEXT}` a platform message.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Fwd.h"

namespace Engine {

struct InstanceMessage {
    static void Describe(Fields<InstanceMessage>& fields);

    std::string link;
    std::string node;
    std::string handler;
    std::string text;
};

class InstanceLink {
public:
    /// Null when another process owns the folder. Throws `std::system_error` when the folder cannot be used.
    /// Ownership ends with this object or with the process, however that ends.
    static std::unique_ptr<InstanceLink> Claim(const std::string& dataFolder);
    /// False when no game is running on that folder.
    static bool Send(const std::string& dataFolder, const InstanceMessage& message);

    ~InstanceLink();

    /// Hands what has arrived to the running application. True when there was a deep link.
    bool DeliverMessages();

private:
    struct Descriptors;

    std::unique_ptr<Descriptors> open;
};

}  // namespace Engine
