/// Helpers for the transparency of images.
#pragma once

#include "engine/ui/Image.h"

namespace Tovrin::ImageExtension {

/// Keeps red, green and blue.
inline void SetAlpha(Engine::Image& image, float value) {
    image.SetColor(image.GetColor().WithAlpha(value));
}

}  // namespace Tovrin::ImageExtension
