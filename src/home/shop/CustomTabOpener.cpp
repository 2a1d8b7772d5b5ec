/*
 * Finds or creates one opener node in the scene and hands addresses to the desktop browser.
 */
#include "home/shop/CustomTabOpener.h"

#include "engine/platform/Browser.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"

ENGINE_COMPONENT(CustomTabOpener);

using namespace Engine;

Ref<CustomTabOpener> CustomTabOpener::InScene() {
    constexpr const char* kNodeName = "AndroidCustomTabs";
    // An existing node is looked up by name alone, so it must already carry this component.
    if (const Ref<Node> node = Scenes::Find(kNodeName)) return node->GetComponent<CustomTabOpener>();
    return Node::Create(kNodeName)->AddComponent<CustomTabOpener>();
}

Task<bool> CustomTabOpener::Open(std::string url, TabLook /*look*/) {
    return Browser::Open(std::move(url));
}
