/// Everything in the scene that is switched on and has to do with drawing. Components enter and leave by themselves.
#pragma once

#include <vector>

namespace Engine {

class Camera;
class Renderer;
struct LightSettings;

class Stage {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// In no particular order.
    const std::vector<Renderer*>& Renderers() const { return renderers; }
    const LightSettings& Light() const;

    /// Both in the order in which they were enabled.
    std::vector<Camera*> cameras;
    std::vector<const LightSettings*> lights;

private:
    std::vector<Renderer*> renderers;
};

}  // namespace Engine
