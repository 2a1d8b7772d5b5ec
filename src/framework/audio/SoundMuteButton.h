/// A button with a mute icon. It only shows what `Mute` tells it: clicking it is meant to do nothing.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

class SoundService;

class SoundMuteButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<SoundMuteButton>& fields);

    void Mute(bool isMute) { UpdateView(isMute); }

    void OnCreated() override;

private:
    void OnButtonClick() {}
    void UpdateView(bool isMute);

    std::shared_ptr<Engine::Sprite> muteSprite;
    std::shared_ptr<Engine::Sprite> unmuteSprite;
    Engine::Ref<Engine::Image> iconImg;
    Engine::Ref<Engine::Button> btn;
    SoundService* soundService = nullptr;
};
