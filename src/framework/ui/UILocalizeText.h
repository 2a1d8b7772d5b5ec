/// A label that shows a text key. There is no translation table: the key is the text. Enabling shows the key again, so
/// a label that code writes to leaves it empty.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Tovrin {

class UILocalizeText : public Engine::Component {
public:
    static void Describe(Engine::Fields<UILocalizeText>& fields);

    void LocalizeContent();
    void SetLocalizeKey(std::string key);
    /// Leaves the key as it is.
    void SetText(std::string text);
    void SetColor(Engine::Color color);
    void SetOulineColor(Engine::Color color);

    void OnCreated() override;
    void OnEnabled() override { LocalizeContent(); }

    Engine::Ref<Engine::Label> txtContent;

private:
    std::string strKey;
    /// Optional; "{0}" stands for the key.
    std::string strFormat;
    bool bIsUppercase = false;
    std::optional<float> fCharacterSpacingCache;
};

}  // namespace Tovrin
