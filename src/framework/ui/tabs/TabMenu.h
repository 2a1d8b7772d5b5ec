/// A list of tabs and a parallel list of pages, of which one pair is on at a time.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tovrin {

class TabBase;
class TabContent;

class TabMenu : public Engine::Component {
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

private:
    bool bAutoInitialize = true;
    std::vector<Engine::Ref<TabBase>> tabs;
    std::vector<Engine::Ref<TabContent>> contents;
};

}  // namespace Tovrin
