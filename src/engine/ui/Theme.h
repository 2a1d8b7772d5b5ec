/// The contents of assets/config/Theme.json. Use it as `Shared<Theme>()`.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Engine {

struct ControlTints {
    static void Describe(Fields<ControlTints>& fields);

    Color hovered;
    Color pressed;
    Color selected;
    Color disabled;
};

/// Drawn around the focused control while keys or a pad are in use. Lengths are in the canvas's units.
struct FocusRing {
    static void Describe(Fields<FocusRing>& fields);

    Color color;
    /// A darker line on both sides of the ring, so that it reads on light and dark alike.
    Color halo;
    float width = 4;
    float haloWidth = 2;
    /// Between the control's edge and the ring.
    float gap = 6;
    float radius = 20;
};

class Theme {
public:
    Theme();

    /// Reads a style from the section "text" or "panels" into a component's fields; false when there is no such style.
    template <class T>
    bool Apply(std::string_view section, std::string_view style, T& component) const {
        const JsonInput root = document.Root();
        const JsonInput styles = Section(root, section);
        const auto found = styles.Find(style);
        if (found) ReadJson(component, *found);
        return found.has_value();
    }

    /// 0, like the first, for an unknown name.
    int SortingRank(std::string_view layer) const;

    std::string fontFolder;
    /// By the weight's name: the upright file and the italic one.
    OrderedMap<std::string, std::array<std::string, 2>> fonts;
    ControlTints tints;
    FocusRing focusRing;

private:
    static JsonInput Section(const JsonInput& root, std::string_view name);

    JsonDocument document;
    std::vector<std::string> sortingLayers;
};

}  // namespace Engine
