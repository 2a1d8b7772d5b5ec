/// A page indicator for a carousel. The news carousel shows none.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Tovrin {

class PageDot : public Engine::Component {
public:
    static void Describe(Engine::Fields<PageDot>& fields);

    void SetHighlight(bool value);

private:
    Engine::Ref<Engine::Image> image;
};

}  // namespace Tovrin
