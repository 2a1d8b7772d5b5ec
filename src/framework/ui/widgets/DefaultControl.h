/// Selects the control on its node whenever it is uncovered and no other uncovered control is selected, so that Enter
/// or a pad's button presses the main action of the topmost view.
#pragma once

#include "engine/scene/Component.h"

class DefaultControl : public Engine::Component {
public:
    /// Its control is also where the focus of keys and pad starts.
    void OnCreated() override;
    void OnUpdate() override;
};
