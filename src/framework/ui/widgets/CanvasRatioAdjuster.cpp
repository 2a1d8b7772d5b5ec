/*
 * Compares the screen's aspect with the reference size's when created, and sets the canvas's match
 * to 0 or 1.
 */
#include "framework/ui/widgets/CanvasRatioAdjuster.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(CanvasRatioAdjuster);

using namespace Engine;

void CanvasRatioAdjuster::OnCreated() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    const bool isNarrower = Screen::Size().x / Screen::Size().y < canvas->referenceSize.x / canvas->referenceSize.y;
    // Equal aspects count as not narrower and give 1.
    canvas->match = isNarrower ? 0.0f : 1.0f;
}
