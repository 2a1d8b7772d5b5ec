/// Looking at what was drawn.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Shared.h"
#include "engine/render/Graphics.h"

MATCHER_P(IsColor, hex, "") {
    const Engine::Color off = arg - *Engine::Color::FromHex(hex);
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

/// `point` is from the bottom left, as screen points are.
inline Engine::Color ColorAt(const Engine::Pixels& picture, Engine::Vector2 point) {
    return picture.At(static_cast<int>(point.x), picture.height - 1 - static_cast<int>(point.y));
}

/// Keeps the frame for a person to look at, when DAWNWAY_SHOTS names a folder.
inline void KeepScreenshot(const std::string& name) {
    if (const char* folder = std::getenv("DAWNWAY_SHOTS")) {
        Engine::Shared<Engine::Graphics>().SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }
}
