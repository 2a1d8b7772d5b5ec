/*
 * Works out the scale of a screen interface from the window size, and keeps the shared
 * `UISystem`'s list of canvases to those that are enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Shared.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registration.h"
#include "engine/ui/UISystem.h"

namespace Engine {

ENGINE_COMPONENT(Canvas);

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("space", &Canvas::space).Add("worldCamera", &Canvas::worldCamera);
    fields.Add("sortingLayer", &Canvas::sortingLayer).Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("referenceSize", &Canvas::referenceSize).Add("match", &Canvas::match);
}

float Canvas::ScaleFactor() const {
    // A reference size below 1 counts as 1, which rules out a division by zero. Ratios of 4/3 and
    // 1 give 1 without `match`, and about 1.15 with a `match` of 0.5.
    const Vector2 ratio = Screen::Size() / glm::max(referenceSize, Vector2(1));
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

bool Canvas::IsRoot() const {
    // Starts at the parent, so that the canvas does not find itself.
    const Ref<Node> parent = GetNode()->Parent();
    return !parent || !parent->FindComponentAbove<Canvas>();
}

void Canvas::OnEnabled() {
    Shared<UISystem>().canvases.emplace_back(this);
}

void Canvas::OnDisabled() {
    std::erase(Shared<UISystem>().canvases, this);
}

}  // namespace Engine
