/// The base of popups, which lie over the screen. Their templates extend "Common/Popup".
#pragma once

#include <string>

#include "framework/ui/UIScreenBase.h"

namespace Engine {
class Label;
}

class UIPopupBase : public UIScreenBase {
public:
    static void Describe(Engine::Fields<UIPopupBase>& fields);

    /// Does nothing in a popup without a title.
    virtual UIPopupBase& SetTitle(const std::string& title);

protected:
    Engine::Ref<Engine::Label> titleText;
};
