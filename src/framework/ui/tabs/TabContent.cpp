/*
 * Lets the handlers of OnShow prepare the page while it is still inactive, then activates it;
 * TabMenu hides pages by their nodes, without an event.
 */
#include "framework/ui/tabs/TabContent.h"

#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Tovrin::TabContent);

using namespace Engine;

namespace Tovrin {

void TabContent::Describe(Fields<TabContent>& fields) {
    fields.Add("OnShow", &TabContent::OnShow);
    fields.Handler("Show", &TabContent::Show);
}

void TabContent::Show() {
    OnShow.Raise();
    GetNode()->SetActive(true);
}

}  // namespace Tovrin
