/*
 * After each frame's updates, sizes the rectangle from its parent's current size, so it follows a
 * resize.
 */
#include "framework/ui/widgets/CoverParent.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "engine/ui/Rect.h"

ENGINE_COMPONENT(CoverParent);

using namespace Engine;

void CoverParent::Describe(Fields<CoverParent>& fields) {
    fields.Add("aspect", &CoverParent::aspect);
}

void CoverParent::OnLateUpdate() {
    const Vector2 room = Rect::Of(GetNode()->Parent())->Size();
    // A parent of 1600 by 900 with aspect 2 needs max(900, 800), giving 1800 by 900.
    const float height = std::max(room.y, room.x / aspect);
    Rect::Of(GetNode())->SetSize({height * aspect, height});
}
