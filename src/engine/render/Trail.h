/// A ribbon that follows its node and fades behind it.
#pragma once

#include <deque>

#include "engine/render/OverLife.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Trail : public Renderer {
public:
    static void Describe(Fields<Trail>& fields);

    /// Forgets where the node has been, as switching it off does.
    void Clear() { points.clear(); }

    void OnLateUpdate() override;
    void OnDisabled() override;
    void Submit(CameraPass& pass) override;

private:
    struct Point {
        Vector3 position;
        float time;
    };

    const Material& DefaultMaterial() const override;

    float seconds = 0.25f;
    /// From the head to the tail.
    OverLife<float> width{{0.4f, 0}};
    OverLife<Color> colors{{kWhite, kWhite.WithAlpha(0)}};

    /// Newest first.
    std::deque<Point> points;
};

}  // namespace Engine
