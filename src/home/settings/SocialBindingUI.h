/// One account row of the settings: a Link button for a guest, and otherwise the linked address.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

enum class ESocialProvider { None = 0, google = 1, facebook = 2, twitter = 3 };

class SocialBindingUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<SocialBindingUI>& fields);

    /// `linkedEmail` is empty while nothing is linked.
    void ShowOrbisvaleAccount(const std::string& linkedEmail, std::function<void()> onLinkClicked);
    void Hide() { GetNode()->SetActive(false); }

private:
    Engine::Ref<Engine::Label> providerNameText;
    Engine::Ref<Tovrin::UIButtonBase> bindButton;
    /// The button's caption.
    Engine::Ref<Engine::Label> bindingStatusText;
    /// Not read: the one row that is shown is the platform's own.
    ESocialProvider Provider = ESocialProvider::None;
    Engine::Ref<Engine::Label> socialStatusText;
    /// Optional, and hidden: platform accounts have no picture.
    Engine::Ref<Tovrin::ImageLazyLoader> avatarLoader;
};
