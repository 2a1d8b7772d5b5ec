/// A sample that builds a menu in code: one tab for each text, and a label that tells which is on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Tovrin {

class TabMenu;
class TabSampleRuntime;

class TabMenuDemo : public Engine::Component {
public:
    static void Describe(Engine::Fields<TabMenuDemo>& fields);

    void OnStart() override;

private:
    Engine::Ref<TabMenu> tabMenu;
    Engine::Ref<TabSampleRuntime> tabTemplate;
    Engine::Ref<Engine::Node> tabContainer;
    Engine::Ref<Engine::Label> demoLabel;
    std::vector<std::string> sampleDatas;
};

}  // namespace Tovrin
