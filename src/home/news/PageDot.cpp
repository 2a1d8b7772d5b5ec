/*
 * Marks a page dot as current by colour alone: opaque white when highlighted, opaque mid grey when
 * not.
 */
#include "home/news/PageDot.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"

ENGINE_COMPONENT(Tovrin::PageDot);

namespace Tovrin {

void PageDot::Describe(Engine::Fields<PageDot>& fields) {
    fields.Add("image", &PageDot::image);
}

void PageDot::SetHighlight(bool value) {
    image->SetColor(value ? Engine::kWhite : Engine::Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace Tovrin
