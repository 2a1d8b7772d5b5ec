/// Carries out scene loads, between frames.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/Scenes.h"

namespace Engine {

class SceneLoader {
public:
    /// Moves the oldest load on by one stage: reading the scene, or activating it.
    void Advance();

    std::deque<std::shared_ptr<SceneLoad>> queue;
    std::string activeName;
    /// How many scenes have been activated.
    int generation = 0;
    Event<> activeSceneChanged;
    Event<> sceneLoaded;

private:
    void Activate(const std::string& name);

    Ref<Node> readScene;
};

}  // namespace Engine
