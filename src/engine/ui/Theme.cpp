/*
 * Reads the theme's JSON document once, in the constructor, into plain fields, and keeps the
 * document so that `Apply` can read styles from it later. Both look their sections up through
 * `Section`, which reports a missing one by name, whereas a missing style only makes `Apply`
 * return false.
 */
#include "engine/ui/Theme.h"

#include <algorithm>

#include "engine/assets/Assets.h"

namespace Engine {

void ControlTints::Describe(Fields<ControlTints>& fields) {
    fields.Add("hovered", &ControlTints::hovered).Add("pressed", &ControlTints::pressed);
    fields.Add("selected", &ControlTints::selected).Add("disabled", &ControlTints::disabled);
}

void FocusRing::Describe(Fields<FocusRing>& fields) {
    fields.Add("color", &FocusRing::color).Add("halo", &FocusRing::halo).Add("width", &FocusRing::width);
    fields.Add("haloWidth", &FocusRing::haloWidth).Add("gap", &FocusRing::gap).Add("radius", &FocusRing::radius);
}

Theme::Theme() : document(Assets::Config("Theme").ReadDocument()) {
    const JsonInput root = document.Root();
    ReadJson(fontFolder, Section(root, "fontFolder"));
    ReadJson(fonts, Section(root, "fonts"));
    ReadJson(tints, Section(root, "tints"));
    ReadJson(focusRing, Section(root, "focusRing"));
    ReadJson(sortingLayers, Section(root, "sortingLayers"));
}

int Theme::SortingRank(std::string_view layer) const {
    const auto found = std::find(sortingLayers.begin(), sortingLayers.end(), layer);
    // The rank is the position in the list: of "Back", "Middle" and "Front", the last gives 2. A
    // name listed twice takes its first position.
    return found == sortingLayers.end() ? 0 : static_cast<int>(found - sortingLayers.begin());
}

JsonInput Theme::Section(const JsonInput& root, std::string_view name) {
    const auto found = root.Find(name);
    if (!found) root.Fail("\"" + std::string(name) + "\" is missing");
    return *found;
}

}  // namespace Engine
