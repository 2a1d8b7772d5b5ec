/// The root of an interface. On the screen it covers the window and scales its content from a reference size; in the
/// world it is a flat sign that cameras of its node's layer draw. One inside another only sorts on its own.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

class Camera;

enum class ECanvasSpace { Screen, World };

class Canvas final : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Pixels for each unit of a screen canvas.
    float ScaleFactor() const;

    /// Whether no other canvas lies above it in the tree.
    bool IsRoot() const;

    void OnEnabled() override;
    void OnDisabled() override;

    ECanvasSpace space = ECanvasSpace::Screen;
    /// One of the theme's; later layers, and then higher orders, are drawn on top.
    std::string sortingLayer;
    int sortingOrder = 0;
    Vector2 referenceSize{1920, 1080};
    /// 0 scales by the width and 1 by the height. When absent, the reference size always just fits.
    std::optional<float> match;
    /// The only camera that draws a canvas in the world, when set.
    Ref<Camera> worldCamera;
};

}  // namespace Engine
