/// The game's button: five looks, a squeeze while it is pressed, a caption and a click sound. "Common/Button" and its
/// siblings are ready-made ones.
///
///     buyButton->Bind(this, &ShopScreen::OnBuy, EButtonSoundType::Positive);
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "framework/audio/SoundKeys.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tovrin {

class UILocalizeText;

class UIButtonBase : public Engine::Button {
public:
    enum class StateButton { NORMAL = 0, HIGHLIGHT = 1, PRESSED = 2, SELECTED = 3, DISABLED = 4 };

    /// One value for each state.
    template <class T>
    struct PerState {
        static void Describe(Engine::Fields<PerState>& fields);
        const T& operator[](StateButton which) const;

        T normal{}, highlight{}, pressed{}, selected{}, disabled{};
    };
    using ColorComponent = PerState<Engine::Color>;
    using SpriteComponent = PerState<std::shared_ptr<Engine::Sprite>>;

    static void Describe(Engine::Fields<UIButtonBase>& fields);

    /// Makes `handler` the only one, and sets the sound. It is a method of `owner`, which may return a task, or a
    /// lambda; either is skipped once `owner` is destroyed.
    template <class Owner, class Handler>
    void Bind(Owner* owner, Handler handler, Orbisvale::EButtonSoundType sound = Orbisvale::EButtonSoundType::Click) {
        clicked.Clear();
        clicked.Add(owner, std::move(handler));
        buttonSoundType = sound;
    }

    /// Sets the caption's key, unless that is empty, and makes `onClick` the only handler.
    virtual void Initialize(const std::string& textKey = {}, std::function<void()> onClick = {},
                            bool isInteractable = true);
    /// The same, with a handler that is given `data`, and is not called without any.
    virtual void Initialize(std::any data, const std::string& textKey,
                            std::function<void(const std::any&)> onClickAction, bool isInteractable = true);

    StateButton State() const { return state; }
    void SetState(StateButton value);
    /// Applies the state's colours, and its sprite if it has one.
    void UpdateState();
    /// Also resets the look.
    void SetInteractable(bool isInteractable);
    /// Plain text. A caption that has a key shows that again when it is next enabled.
    void SetButtonText(const std::string& buttonText);
    void SetButtonSprite(std::shared_ptr<Engine::Sprite> sprite);
    void SetButtonSoundType(Orbisvale::EButtonSoundType soundType) { buttonSoundType = soundType; }
    /// The squeeze of a press, without one.
    Engine::Task<> PlayAnimationManually();

    void OnCreated() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    // Both targets are optional.
    Engine::Ref<UILocalizeText> textTarget;
    Engine::Ref<Engine::Image> imageTarget;
    ColorComponent colorText = kDefaultColors;
    ColorComponent colorImage = kDefaultColors;
    SpriteComponent buttonSprites;
    Orbisvale::EButtonSoundType buttonSoundType = Orbisvale::EButtonSoundType::Click;

private:
    static const ColorComponent kDefaultColors;

    void SetSqueezed(bool squeezed);

    bool usingScaleAnimation = true;
    float scaleSize = 0.97f;
    /// The button's own node unless set.
    Engine::Ref<Engine::Node> scaleTarget;
    StateButton state = StateButton::NORMAL;
    std::any buttonData;
};

}  // namespace Tovrin
