/// A label that names keys, such as a hint or a skill's key. It says the pad's buttons while a pad is the last thing
/// that the player used, and its own text, written for the keys, otherwise.
///
///     "Hint": { "Label": { "text": "Press Enter" }, "UIKeyHint": { "padText": "Press A" } }
///
/// With `padOnly` it stands for something that only a pad does, as the shoulders beside a row of tabs: its children
/// are shown while a pad is the last device, and hidden otherwise.
#pragma once

#include <optional>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Tovrin {

class UIKeyHint : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIKeyHint>& fields);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Follow(Engine::EInputDevice device);

    std::string padText;
    bool padOnly = false;
    /// The label's own text, kept once the pad's has replaced it.
    std::optional<std::string> keysText;
};

}  // namespace Tovrin
