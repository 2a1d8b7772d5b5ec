/*
 * Restyles a tab for its on or off state and passes its caption to a callback when it goes on. The
 * callback is not among the registered fields, so code has to assign it.
 */
#include "framework/ui/tabs/TabSampleRuntime.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(Tovrin::TabSampleRuntime);

using namespace Engine;

namespace Tovrin {

namespace {

constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void TabSampleRuntime::Describe(Fields<TabSampleRuntime>& fields) {
    fields.Inherit<TabBase>().Add("caption", &TabSampleRuntime::caption).Add("image", &TabSampleRuntime::image);
}

void TabSampleRuntime::SetCaption(std::string text) {
    caption->SetText(std::move(text));
}

void TabSampleRuntime::SetActive(bool active) {
    caption->SetColor(active ? kWhite : kBlack);
    caption->SetUppercase(active);
    image->SetColor(active ? kCyan : kGrey);
    // Calling an empty std::function throws, so a tab without a callback is tested for first.
    if (active && OnTabClick) OnTabClick(caption->GetText());
}

}  // namespace Tovrin
