/// A laid-out page, as things to paint. Places are CSS pixels from the page's top left corner; y is up, as everywhere
/// in the interface, so the page lies at negative heights.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text/TextLayout.h"

namespace Engine {

class Sprite;

/// A word if it has text, a picture if it has a sprite, and else a patch of colour.
struct PageMark {
    Area area;
    Color color = kWhite;
    std::string text;
    TextStyle style;
    std::shared_ptr<Sprite> sprite;
    /// What an enclosing box cuts it to.
    std::optional<Area> clip;
};

struct PageMarks {
    std::vector<PageMark> marks;
    Vector2 size{0};
};

}  // namespace Engine
