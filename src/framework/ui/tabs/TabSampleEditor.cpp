/*
 * Recolours a tab's caption and image for its on or off state and raises an event when it goes on.
 * The event is registered as a field beside the two parts.
 */
#include "framework/ui/tabs/TabSampleEditor.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(Tovrin::TabSampleEditor);

using namespace Engine;

namespace Tovrin {

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TabSampleEditor::Describe(Fields<TabSampleEditor>& fields) {
    fields.Inherit<TabBase>()
        .Add("caption", &TabSampleEditor::caption)
        .Add("image", &TabSampleEditor::image)
        .Add("OnTabClick", &TabSampleEditor::OnTabClick);
}

void TabSampleEditor::SetActive(bool active) {
    caption->SetColor(active ? kWhite : kBlack);
    image->SetColor(active ? kRed : kGrey);
    // Raised on each call with true, even if the tab was on already; switching off raises nothing.
    if (active) OnTabClick.Raise();
}

}  // namespace Tovrin
