/// A sample of a tab that code creates; see `TabMenuDemo`.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/tabs/TabBase.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tovrin {

class TabSampleRuntime : public TabBase {
public:
    static void Describe(Engine::Fields<TabSampleRuntime>& fields);

    void SetCaption(std::string text);
    void SetActive(bool active) override;

    /// Given the caption when the tab is switched on.
    std::function<void(const std::string&)> OnTabClick;

private:
    Engine::Ref<Engine::Label> caption;
    Engine::Ref<Engine::Image> image;
};

}  // namespace Tovrin
