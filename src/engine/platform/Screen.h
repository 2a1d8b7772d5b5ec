/// The size of the picture, in pixels. The window sets it; without one it is 1920 x 1080 until a test says otherwise.
#pragma once

#include "engine/core/Math.h"

namespace Engine::Screen {

int Width();
int Height();
Vector2 Size();
/// Neither side goes below 1.
void SetSize(int width, int height);

}  // namespace Engine::Screen
