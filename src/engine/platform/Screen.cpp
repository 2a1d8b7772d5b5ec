/*
 * Keeps one shared picture size, which SetSize replaces and the other functions read.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/core/Shared.h"

namespace Engine::Screen {
namespace {

struct ScreenSize {
    int width = 1920;
    int height = 1080;
};

}  // namespace

int Width() {
    return Shared<ScreenSize>().width;
}

int Height() {
    return Shared<ScreenSize>().height;
}

Vector2 Size() {
    return {Width(), Height()};
}

void SetSize(int width, int height) {
    // A size of 0 x 720 is kept as 1 x 720.
    Shared<ScreenSize>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace Engine::Screen
