/// A stop on the way of the keys and the pad through a popup: a highlight, and a button to click.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class SkillIconUI;

namespace Engine {
class Image;
}
namespace Tovrin {
class UIButtonBase;
}

class NavigateUIItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<NavigateUIItem>& fields);

    /// A skill's icon can while it is shown, and anything else if it has a button.
    bool CanActivate() const;
    void Select();
    /// Also clears a skill icon's selection marker.
    void Deselect();
    void Activate();
    /// What the keys' focus rests on while this item is the current one.
    const Engine::Ref<Tovrin::UIButtonBase>& ActionButton() const { return actionButton; }

private:
    Engine::Ref<Engine::Image> targetImage;
    Engine::Ref<Tovrin::UIButtonBase> actionButton;
};

/// Lists the stops of one row, for the template's reader.
class NavigationLine : public Engine::Component {
public:
    static void Describe(Engine::Fields<NavigationLine>& fields);

    std::vector<Engine::Ref<NavigateUIItem>> NavigateUIItems;
};
