/*
 * Gives popups an optional title; showing, hiding and the view model come from `UIScreenBase`.
 */
#include "framework/ui/UIPopupBase.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"

void UIPopupBase::Describe(Engine::Fields<UIPopupBase>& fields) {
    fields.Add("titleText", &UIPopupBase::titleText);
}

UIPopupBase& UIPopupBase::SetTitle(const std::string& title) {
    if (titleText) titleText->SetText(title);
    return *this;
}
