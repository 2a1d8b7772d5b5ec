/// A text field that shows a mark of its own, the child "Carret" of its label, while it is selected.
#pragma once

#include "engine/ui/TextField.h"

class SelectableInputFieldCarret : public Engine::TextField {
public:
    void OnCreated() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    Engine::Ref<Engine::Node> carret;
};
