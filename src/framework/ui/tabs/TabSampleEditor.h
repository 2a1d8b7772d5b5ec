/// A sample of a tab that is set up wholly in its template.
#pragma once

#include "framework/ui/tabs/TabBase.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tovrin {

class TabSampleEditor : public TabBase {
public:
    static void Describe(Engine::Fields<TabSampleEditor>& fields);

    void SetActive(bool active) override;

    /// Raised when the tab is switched on.
    Engine::Event<> OnTabClick;

private:
    Engine::Ref<Engine::Label> caption;
    Engine::Ref<Engine::Image> image;
};

}  // namespace Tovrin
