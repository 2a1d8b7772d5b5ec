/// A place's key light, sky fill and fog. The one enabled last counts; without any, the defaults do.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct LightSettings {
    static void Describe(Fields<LightSettings>& fields);

    /// The way the key light shines: degrees below the horizon, and yaw.
    Vector2 keyAngles{52, 35};
    Color keyColor{1, 0.93f, 0.8f, 1};
    float keyIntensity = 0.68f;
    /// The fill on surfaces that face up, and on those that face down.
    Color skyColor{0.48f, 0.54f, 0.66f, 1};
    Color groundColor{0.36f, 0.33f, 0.38f, 1};
    Color fogColor = kBlack;
    /// Distances in front of the camera. There is no fog unless the end lies beyond the start.
    float fogStart = 0;
    float fogEnd = 0;
};

class Lighting : public Component, public LightSettings {
public:
    static void Describe(Fields<Lighting>& fields);

    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
