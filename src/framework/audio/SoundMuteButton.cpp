/*
 * Shows one of two sprites on an icon, as the flag passed in says, and connects the button's click
 * to an empty handler.
 */
#include "framework/audio/SoundMuteButton.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundService.h"
#include "framework/services/ServiceLocator.h"

ENGINE_COMPONENT(SoundMuteButton);

using namespace Engine;

void SoundMuteButton::Describe(Fields<SoundMuteButton>& fields) {
    fields.Add("muteSprite", &SoundMuteButton::muteSprite)
        .Add("unmuteSprite", &SoundMuteButton::unmuteSprite)
        .Add("iconImg", &SoundMuteButton::iconImg)
        .Add("btn", &SoundMuteButton::btn);
}

void SoundMuteButton::OnCreated() {
    soundService = &Tovrin::ServiceLocator::GetPlainService<SoundService>();
    // `btn` is used without a null test, so the field must be filled in before this runs.
    btn->clicked.Add(this, &SoundMuteButton::OnButtonClick);
}

void SoundMuteButton::UpdateView(bool isMute) {
    iconImg->SetSprite(isMute ? muteSprite : unmuteSprite);
}
