/// The page that one tab of a `TabMenu` shows.
#pragma once

#include "engine/scene/Component.h"

namespace Tovrin {

class TabContent : public Engine::Component {
public:
    static void Describe(Engine::Fields<TabContent>& fields);

    void Show();

    /// Raised before the page is activated.
    Engine::Event<> OnShow;
};

}  // namespace Tovrin
