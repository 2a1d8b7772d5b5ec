/*
 * Keeps one state for the button and turns it into colours and a sprite. Pointer and selection
 * events, `SetInteractable` and `OnCreated` choose a state and pass it to `SetState`, which has
 * `UpdateState` look up the values for it. The squeeze is a separate effect on a node's scale, and
 * pointer presses drive it together with the state. For clicks, `Initialize` leaves a single
 * handler, and `OnPointerClick` adds the sound.
 */
#include "framework/ui/UIButtonBase.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundService.h"
#include "framework/ui/UILocalizeText.h"

ENGINE_COMPONENT(Tovrin::UIButtonBase);

using namespace Engine;

namespace Tovrin {

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kManualPressSeconds = 0.2f;

}  // namespace

// The states not named here keep the value of a default `Color`.
const UIButtonBase::ColorComponent UIButtonBase::kDefaultColors{.pressed = kGrey, .disabled = kGrey};

template <class T>
void UIButtonBase::PerState<T>::Describe(Fields<PerState>& fields) {
    fields.Add("normal", &PerState::normal)
        .Add("highlight", &PerState::highlight)
        .Add("pressed", &PerState::pressed)
        .Add("selected", &PerState::selected)
        .Add("disabled", &PerState::disabled);
}

template <class T>
const T& UIButtonBase::PerState<T>::operator[](StateButton which) const {
    // The order must follow the numbers of `StateButton`: PRESSED is 2 and picks the third entry,
    // `pressed`. A number above 4 makes `at` throw.
    return *std::array{&normal, &highlight, &pressed, &selected, &disabled}.at(static_cast<std::size_t>(which));
}

// The members of `PerState` are defined in this file, so a further value type needs its own line
// here to link.
template struct UIButtonBase::PerState<Color>;
template struct UIButtonBase::PerState<std::shared_ptr<Sprite>>;

void UIButtonBase::Describe(Fields<UIButtonBase>& fields) {
    fields.Inherit<Button>()
        .Add("textTarget", &UIButtonBase::textTarget)
        .Add("imageTarget", &UIButtonBase::imageTarget)
        .Add("colorText", &UIButtonBase::colorText)
        .Add("colorImage", &UIButtonBase::colorImage)
        .Add("buttonSprites", &UIButtonBase::buttonSprites)
        .Add("usingScaleAnimation", &UIButtonBase::usingScaleAnimation)
        .Add("scaleSize", &UIButtonBase::scaleSize)
        .Add("scaleTarget", &UIButtonBase::scaleTarget)
        .Add("buttonSoundType", &UIButtonBase::buttonSoundType)
        .Handler("PlayAnimationManually", &UIButtonBase::PlayAnimationManually);
}

void UIButtonBase::OnCreated() {
    Button::OnCreated();
    tinted = false;
    // The described fields may have switched the button off, so the first look is taken from there
    // and not assumed to be NORMAL.
    SetState(IsInteractable() ? StateButton::NORMAL : StateButton::DISABLED);
}

void UIButtonBase::Initialize(const std::string& textKey, std::function<void()> onClick, bool isInteractable) {
    if (!textKey.empty() && textTarget) textTarget->SetLocalizeKey(textKey);
    // Handlers would otherwise pile up when a button is initialised again, as when it is reused
    // for another item.
    clicked.Clear();
    clicked.Add(std::move(onClick));
    SetInteractable(isInteractable);
}

void UIButtonBase::Initialize(std::any data, const std::string& textKey,
                              std::function<void(const std::any&)> onClickAction, bool isInteractable) {
    buttonData = std::move(data);
    // The data is read from the button at the time of the click, not captured here, so the handler
    // gets what the button holds then.
    const auto passData = [this, action = std::move(onClickAction)] {
        // A copy: the action may give this button other data.
        if (action && buttonData.has_value()) action(std::any(buttonData));
    };
    // The qualified name calls this class's version even where a subclass overrides it.
    UIButtonBase::Initialize(textKey, passData, isInteractable);
}

// The look

void UIButtonBase::SetState(StateButton value) {
    state = value;
    UpdateState();
}

void UIButtonBase::UpdateState() {
    if (textTarget) textTarget->SetColor(colorText[state]);
    if (!imageTarget) return;
    imageTarget->SetColor(colorImage[state]);
    // A state without a sprite leaves the one that is showing. With only `pressed` filled, the
    // pressed sprite therefore stays after the release.
    if (buttonSprites[state]) imageTarget->SetSprite(buttonSprites[state]);
}

void UIButtonBase::SetInteractable(bool isInteractable) {
    // A release is ignored while switched off, which would leave the button squeezed.
    if (!isInteractable && usingScaleAnimation && state == StateButton::PRESSED) SetSqueezed(false);
    Button::SetInteractable(isInteractable);
    // This runs even if nothing changes: switching on a button that is already on takes a
    // HIGHLIGHT or SELECTED look back to NORMAL.
    SetState(isInteractable ? StateButton::NORMAL : StateButton::DISABLED);
}

void UIButtonBase::SetButtonText(const std::string& buttonText) {
    if (textTarget) textTarget->SetText(buttonText);
}

void UIButtonBase::SetButtonSprite(std::shared_ptr<Sprite> sprite) {
    if (imageTarget) imageTarget->SetSprite(std::move(sprite));
}

// Letting go sets the scale to `kOne` and not to a remembered one, so the target is expected to
// rest at that scale.
void UIButtonBase::SetSqueezed(bool squeezed) {
    // The pressed depth of 0 is meant.
    (scaleTarget ? scaleTarget : GetNode())->SetLocalScale(squeezed ? Vector3(scaleSize, scaleSize, 0) : kOne);
}

// Only the scale changes: the state stays, no handler is called and no sound plays.
Task<> UIButtonBase::PlayAnimationManually() {
    if (!usingScaleAnimation) co_return;
    SetSqueezed(true);
    co_await Wait::Seconds(kManualPressSeconds);
    SetSqueezed(false);
}

// The pointer

void UIButtonBase::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // The squeeze and the PRESSED look go together: with the scale animation off, a press changes
    // neither.
    if (!usingScaleAnimation || !IsInteractable()) return;
    SetSqueezed(true);
    SetState(StateButton::PRESSED);
}

void UIButtonBase::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (!usingScaleAnimation || !IsInteractable()) return;
    SetSqueezed(false);
    // The release ends in SELECTED, not NORMAL. A full pass runs NORMAL, HIGHLIGHT on entering,
    // PRESSED, then SELECTED, and it is `OnDeselect` that brings NORMAL back.
    SetState(StateButton::SELECTED);
}

void UIButtonBase::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    if (IsInteractable() && state == StateButton::NORMAL) SetState(StateButton::HIGHLIGHT);
}

void UIButtonBase::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    // Only a highlight is undone, so a pointer that leaves does not wipe a PRESSED or SELECTED
    // look.
    if (IsInteractable() && state == StateButton::HIGHLIGHT) SetState(StateButton::NORMAL);
}

void UIButtonBase::OnSelect() {
    Button::OnSelect();
    if (IsInteractable()) SetState(StateButton::SELECTED);
}

void UIButtonBase::OnDeselect() {
    Button::OnDeselect();
    if (IsInteractable()) SetState(StateButton::NORMAL);
}

void UIButtonBase::OnPointerClick(const PointerEvent& event) {
    // Checked before the base is called, so a button that is switched off passes on no click and
    // makes no sound.
    if (!IsInteractable()) return;
    Button::OnPointerClick(event);
    SoundService::PlayButtonSound(buttonSoundType);
}

}  // namespace Tovrin
