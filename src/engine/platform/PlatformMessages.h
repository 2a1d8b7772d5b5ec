/// Messages from outside the game to a node, by its name. Only what the game has allowed can be called.
#pragma once

#include <string>
#include <string_view>

namespace Engine::PlatformMessages {

/// `handler` is one that a component of that node names in its `Describe`; it receives the message's text.
void Allow(std::string nodeName, std::string handler);

/// False, with a warning in the log, unless the call is allowed and an active node of that name has the handler.
bool Deliver(std::string_view nodeName, std::string_view handler, std::string_view text);

}  // namespace Engine::PlatformMessages
