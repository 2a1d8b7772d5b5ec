/// The one active scene: loading the next, and finding things in it. Persistent nodes count as part of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A load in progress. It goes: old scene destroyed; new components created and enabled; `ActiveSceneChanged`;
/// `SceneLoaded`; `completed`; their `OnStart`. A scene that cannot be read is logged, and the old one stays.
struct SceneLoad {
    std::string name;
    /// While false, the load stops at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    Event<> completed;
    CompletionSource<> completion;

    Task<> Finished() const { return completion.GetTask(); }
};

namespace Scenes {

/// Takes effect at the start of a later frame.
std::shared_ptr<SceneLoad> Load(std::string name);
/// Empty before the first scene.
const std::string& ActiveName();
Event<>& ActiveSceneChanged();
Event<>& SceneLoaded();

const std::vector<std::shared_ptr<Node>>& Roots();
/// An active node by a path from the top, "MainUI/ScreenRoot"; a single name is sought at any depth.
Ref<Node> Find(std::string_view path);

template <class T>
std::vector<Ref<T>> FindAll(ESearch search = ESearch::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const auto& root : Roots()) {
        if (search == ESearch::ActiveOnly && !root->IsSwitchedOn()) continue;
        for (auto& found : root->FindComponentsBelow<T>(search)) all.push_back(std::move(found));
    }
    return all;
}

template <class T>
Ref<T> FindFirst(ESearch search = ESearch::ActiveOnly) {
    for (const auto& root : Roots()) {
        if (search == ESearch::ActiveOnly && !root->IsSwitchedOn()) continue;
        if (auto found = root->FindComponentBelow<T>(search)) return found;
    }
    return nullptr;
}

}  // namespace Scenes

/// Makes the copy, and completes, on the next frame; false if the original, the parent or the scene has gone by then.
Task<Ref<Node>> InstantiateAsync(Ref<Node> original, Ref<Node> parent = nullptr);
Task<Ref<Node>> InstantiateAsync(Ref<Node> original, Vector3 position, Quaternion rotation, Ref<Node> parent = nullptr);

}  // namespace Engine
