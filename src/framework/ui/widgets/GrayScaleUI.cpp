/*
 * Swaps the material of each listed graphic; SetGrayScale is registered as a handler too, under
 * its own name.
 */
#include "framework/ui/widgets/GrayScaleUI.h"

#include "engine/render/Material.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Graphic.h"

ENGINE_COMPONENT(GrayScaleUI);

using namespace Engine;

void GrayScaleUI::Describe(Fields<GrayScaleUI>& fields) {
    fields.Add("grayScaleMaterial", &GrayScaleUI::grayScaleMaterial).Add("graphics", &GrayScaleUI::graphics);
    fields.Handler("SetGrayScale", &GrayScaleUI::SetGrayScale);
}

void GrayScaleUI::SetGrayScale(bool isGray) {
    // Earlier materials are not remembered: switching back sets null, whatever the graphic had
    // before.
    for (const Ref<Graphic>& graphic : graphics) graphic->material = isGray ? grayScaleMaterial : nullptr;
}
