/*
 * Keeps one shared set of node and handler pairs, filled by Allow, and passes a message on to the
 * scene only when its exact pair is in that set.
 */
#include "engine/platform/PlatformMessages.h"

#include <set>
#include <utility>

#include "engine/core/Shared.h"
#include "engine/scene/Scenes.h"

namespace Engine::PlatformMessages {
namespace {

struct Allowed {
    std::set<std::pair<std::string, std::string>> calls;
};

}  // namespace

void Allow(std::string nodeName, std::string handler) {
    Shared<Allowed>().calls.emplace(std::move(nodeName), std::move(handler));
}

bool Deliver(std::string_view nodeName, std::string_view handler, std::string_view text) {
    // Checked before the scene is searched, so a refused message reaches no node, whether or not
    // one has that name.
    if (!Shared<Allowed>().calls.contains({std::string(nodeName), std::string(handler)})) {
        Log::Warning("A message from the platform was refused: {}.{} is not open to it", nodeName, handler);
        return false;
    }
    const Ref<Node> node = Scenes::Find(nodeName);
    if (node && node->Send(handler, {.text = text})) return true;
    Log::Warning("A message from the platform found no {} with {}", nodeName, handler);
    return false;
}

}  // namespace Engine::PlatformMessages
