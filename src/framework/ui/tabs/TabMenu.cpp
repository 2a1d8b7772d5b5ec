/*
 * Switches everything off before turning on the chosen tab and the page at the same index, so one
 * pair replaces another. A tap and a step of the pad take the same path: the tab's OnClickButton,
 * then SetTabActive with the tab's index. activeIndex remembers where the next step starts.
 */
#include "framework/ui/tabs/TabMenu.h"

#include <algorithm>

#include "engine/scene/Registration.h"
#include "framework/ui/tabs/TabBase.h"
#include "framework/ui/tabs/TabContent.h"

ENGINE_COMPONENT(Tovrin::TabMenu);

using namespace Engine;

namespace Tovrin {

void TabMenu::Describe(Fields<TabMenu>& fields) {
    fields.Add("bAutoInitialize", &TabMenu::bAutoInitialize)
        .Add("tabs", &TabMenu::tabs)
        .Add("contents", &TabMenu::contents);
    // The cast picks the overload that takes an index, since the bare name would be ambiguous.
    fields.Handler("SetTabActive", static_cast<void (TabMenu::*)(int)>(&TabMenu::SetTabActive));
    fields.Handler("OffAllTab", &TabMenu::OffAllTab);
    fields.Handler("SetTabClickCallback", &TabMenu::SetTabClickCallback);
}

void TabMenu::OnCreated() {
    if (bAutoInitialize) Initialize();
    // Clears whatever state the tabs and pages were saved in, so that only the first pair is on
    // afterwards.
    OffAllTab();
    if (!tabs.empty()) {
        tabs.front()->SetActive(true);
        activeIndex = 0;
    }
    // Not `Show`: the first page appears without its handlers.
    if (!contents.empty()) contents.front()->GetNode()->SetActive(true);
}

void TabMenu::Initialize() {
    // A click sends this number back to SetTabActive, so a tab added later needs its index set, or
    // another call of this.
    for (int index = 0; index < std::ssize(tabs); ++index) tabs[index]->SetIndex(index);
}

void TabMenu::OffAllTab() {
    for (const Ref<TabBase>& tab : tabs) tab->SetActive(false);
    for (const Ref<TabContent>& content : contents) content->GetNode()->SetActive(false);
    activeIndex = -1;
}

void TabMenu::SetTabActive(int index) {
    // Tested before OffAllTab, so a negative index leaves the current tab on.
    if (index < 0) return;
    OffAllTab();
    if (index < std::ssize(tabs)) {
        tabs[index]->SetActive(true);
        activeIndex = index;
    }
    if (index < std::ssize(contents)) contents[index]->Show();
}

void TabMenu::SetTabActive(TabBase& tab) {
    OffAllTab();
    tab.SetActive(true);
    activeIndex = static_cast<int>(std::ranges::find(tabs, Ref<TabBase>(&tab)) - tabs.begin());
}

Control* TabMenu::StepTab(int direction) {
    const int count = static_cast<int>(tabs.size());
    // Stops short of a full round, so a step of one either way does not come back to the tab it
    // began from. With no tabs or a single one the loop is skipped and the result is null.
    for (int steps = 1; steps < count; ++steps) {
        // The remainder can be negative, so count is added before the last one. Of four tabs with
        // the first on, a step of -1 gives (0 - 1 + 4) % 4 = 3, the last tab. While all are off,
        // counting starts from 0.
        const int index = ((activeIndex < 0 ? 0 : activeIndex) + direction * steps % count + count) % count;
        const Ref<TabBase>& tab = tabs[static_cast<std::size_t>(index)];
        // Empty entries and hidden tabs are passed over, and the search goes on in the same
        // direction.
        if (!tab || !tab->GetNode()->IsActiveInScene()) continue;
        // Goes through the click, so the sound plays and the page changes too.
        tab->OnClickButton();
        return tab->TabButton();
    }
    return nullptr;
}

void TabMenu::AddTab(const Ref<TabBase>& tab) {
    tab->SetTabGroup(this);
    tabs.push_back(tab);
}

}  // namespace Tovrin
