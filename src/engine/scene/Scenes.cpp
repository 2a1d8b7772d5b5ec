/*
 * Loads scenes through a queue and searches the active one. Scenes::Load only queues a request;
 * SceneLoader::Advance then does one stage of the front load per call, first reading the scene's
 * template and later activating it. `readScene` tells the stages apart, and `generation` lets a
 * waiting InstantiateAsync notice that the scene has changed.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/TemplateLoader.h"
#include "engine/core/Shared.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

template <class Test>
Node* FindActive(const std::vector<std::shared_ptr<Node>>& nodes, const Test& test) {
    for (const auto& node : nodes) {
        // Nothing below an inactive node can be active, so its subtree is skipped.
        if (!node->IsActiveInScene()) continue;
        if (test(*node)) return node.get();
        if (Node* found = FindActive(node->ChildList(), test)) return found;
    }
    return nullptr;
}

/// Waits a frame, and tells whether all that a copy needs is still there.
Task<bool> AwaitInstantiation(Ref<Node> original, Ref<Node> parent) {
    const int generation = Shared<SceneLoader>().generation;
    // Noted before the wait, to tell a parent that was never given from one that has since been
    // destroyed.
    const bool hasParent = parent.Id() != 0;
    co_await Wait::NextFrame();
    // With a parent, the parent's survival decides; without one, the copy would land at the top of
    // a different scene.
    co_return original && (hasParent ? parent != nullptr : generation == Shared<SceneLoader>().generation);
}

}  // namespace

void SceneLoader::Advance() {
    if (queue.empty()) return;
    // A copy of the pointer, so the load outlives pop_front.
    const auto load = queue.front();
    if (!readScene) {
        try {
            readScene = Shared<TemplateLibrary>().Require("scenes", load->name);
            load->progress = 0.9f;
        } catch (const AssetError& error) {
            Log::Error("{}", error.what());
            queue.pop_front();
        }
        return;
    }
    // A load held back here also holds up those queued behind it.
    if (!load->allowActivation) return;

    queue.pop_front();
    Activate(load->name);
    load->progress = 1;
    load->isDone = true;
    load->completed.Raise();
    load->completion.TrySetResult();
}

void SceneLoader::Activate(const std::string& name) {
    World& world = Shared<World>();
    world.DestroyRoots(false);
    // Destructions already asked for are carried out before the new scene's nodes exist.
    world.DestroyRequested();

    activeName = name;
    ++generation;
    const auto scene = Cloner::Clone(*std::exchange(readScene, nullptr));
    // The snapshot from Children is needed because Take removes each node from the list itself.
    // All nodes are placed before RefreshRoots, so the first OnCreated already finds the whole
    // scene.
    for (const Ref<Node>& node : scene->Children()) world.Place(World::Take(*node), nullptr);
    world.RefreshRoots();
    activeSceneChanged.Raise();
    sceneLoaded.Raise();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name) {
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    return Shared<SceneLoader>().queue.emplace_back(std::move(load));
}

const std::string& Scenes::ActiveName() {
    return Shared<SceneLoader>().activeName;
}

Event<>& Scenes::ActiveSceneChanged() {
    return Shared<SceneLoader>().activeSceneChanged;
}

Event<>& Scenes::SceneLoaded() {
    return Shared<SceneLoader>().sceneLoaded;
}

const std::vector<std::shared_ptr<Node>>& Scenes::Roots() {
    return Shared<World>().roots;
}

Ref<Node> Scenes::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == path.npos) return FindActive(Roots(), [&](const Node& node) { return node.name == path; });
    for (const auto& root : Roots()) {
        if (root->name != path.substr(0, slash)) continue;
        // Node::Find also finds inactive nodes, hence the second test.
        if (auto found = root->Find(path.substr(slash + 1)); found && found->IsActiveInScene()) return found;
    }
    return nullptr;
}

Task<Ref<Node>> InstantiateAsync(Ref<Node> original, Ref<Node> parent) {
    if (!co_await AwaitInstantiation(original, parent)) co_return nullptr;
    co_return original->Instantiate(parent);
}

Task<Ref<Node>> InstantiateAsync(Ref<Node> original, Vector3 position, Quaternion rotation, Ref<Node> parent) {
    if (!co_await AwaitInstantiation(original, parent)) co_return nullptr;
    co_return original->Instantiate(position, rotation, parent);
}

}  // namespace Engine
