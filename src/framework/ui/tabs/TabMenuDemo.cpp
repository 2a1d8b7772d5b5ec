/*
 * On start, copies the template into the container once for each sample text, sets the copy's
 * caption and callback, and hands it to the menu. The menu is initialized after the last tab is
 * added, and then index 0 is switched on.
 */
#include "framework/ui/tabs/TabMenuDemo.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/ui/tabs/TabMenu.h"
#include "framework/ui/tabs/TabSampleRuntime.h"

ENGINE_COMPONENT(Tovrin::TabMenuDemo);

using namespace Engine;

namespace Tovrin {

void TabMenuDemo::Describe(Fields<TabMenuDemo>& fields) {
    fields.Add("tabMenu", &TabMenuDemo::tabMenu)
        .Add("tabTemplate", &TabMenuDemo::tabTemplate)
        .Add("tabContainer", &TabMenuDemo::tabContainer)
        .Add("demoLabel", &TabMenuDemo::demoLabel)
        .Add("sampleDatas", &TabMenuDemo::sampleDatas);
}

void TabMenuDemo::OnStart() {
    for (const std::string& text : sampleDatas) {
        const auto tab = tabTemplate->GetNode()->Instantiate(tabContainer)->GetComponent<TabSampleRuntime>();
        tab->SetActive(false);
        tab->SetCaption(text);
        // Captures the label reference by itself and not `this`, so the tab's callback never
        // reaches back into this component.
        tab->OnTabClick = [label = demoLabel](const std::string& caption) { label->SetText(caption); };
        tabMenu->AddTab(tab);
    }
    tabMenu->Initialize();
    tabMenu->SetTabActive(0);
}

}  // namespace Tovrin
