/*
 * Gives painted components their shared file fields and their link to the node's Rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Material.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color).Add("blocksPointer", &Graphic::blocksPointer);
    fields.Add("material", &Graphic::material);
}

Ref<Rect> Graphic::GetRect() const {
    return Rect::Of(&*GetNode());
}

void Graphic::InvalidateLayout() const {
    // Without a node or a Rect there is no layout to redo, so this does nothing.
    if (const auto rect = GetNode() ? GetComponent<Rect>() : nullptr) rect->InvalidateLayout();
}

}  // namespace Engine
