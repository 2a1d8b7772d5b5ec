/// A list of tabs and a parallel list of pages, of which one pair is on at a time.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/TabStepper.h"

namespace Tovrin {

class TabBase;
class TabContent;

/// The pad's shoulders step through its tabs, as taps on them would.
class TabMenu : public Engine::Component, public Engine::TabStepper {
public:
    static void Describe(Engine::Fields<TabMenu>& fields);

    /// Numbers the tabs by their place in the list.
    void Initialize();
    void OffAllTab();
    /// A negative index changes nothing; one past either list leaves that list all off.
    void SetTabActive(int index);
    /// Shows no page.
    void SetTabActive(TabBase& tab);
    /// Leaves the tab's index as it is.
    void AddTab(const Engine::Ref<TabBase>& tab);
    void AddContent(const Engine::Ref<TabContent>& content) { contents.push_back(content); }
    /// For a control that must be bound to something.
    void SetTabClickCallback() {}

    void OnCreated() override;
    /// To the next tab that is shown that way, round at the ends.
    Engine::Control* StepTab(int direction) override;

private:
    bool bAutoInitialize = true;
    /// The tab that is on; none while all are off.
    int activeIndex = -1;
    std::vector<Engine::Ref<TabBase>> tabs;
    std::vector<Engine::Ref<TabContent>> contents;
};

}  // namespace Tovrin
