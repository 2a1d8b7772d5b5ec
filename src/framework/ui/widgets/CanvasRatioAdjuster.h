/// Has the canvas on its node scale by width on a screen narrower than its reference size, and else by height. It
/// decides once, and does not follow a resized window.
#pragma once

#include "engine/scene/Component.h"

class CanvasRatioAdjuster : public Engine::Component {
public:
    void OnCreated() override;
};
