/*
 * Drives float properties of a decal's material along key frames. PlayAnimation picks a set by
 * name and rewinds the clock and the tracks; each OnUpdate then adds the frame time and lets
 * Advance write the value of every track that has keys. Once no track is between keys, the
 * animation stops and the finish callback runs. The material is fetched in OnStart, and without
 * one the clock stands still and the callback does not come.
 */
#include "skills/projectiles/DecalMaterialAnimator.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registration.h"

ENGINE_COMPONENT(Orbisvale::Common::DecalMaterialAnimator);

using namespace Engine;

namespace Orbisvale::Common {

void AnimationData::Describe(Fields<AnimationData>& fields) {
    fields.Add("value", &AnimationData::value).Add("timeKey", &AnimationData::timeKey);
}

void MaterialAnimationData::Describe(Fields<MaterialAnimationData>& fields) {
    fields.Add("propertyName", &MaterialAnimationData::propertyName)
        .Add("animationDataArray", &MaterialAnimationData::animationDataArray);
}

void AnimationDataSet::Describe(Fields<AnimationDataSet>& fields) {
    fields.Add("animationName", &AnimationDataSet::animationName)
        .Add("materialAnimationDatas", &AnimationDataSet::materialAnimationDatas);
}

bool AnimationDataSet::IsAnimationName(std::string_view name) const {
    return Text::EqualsIgnoreCase(Text::Trim(animationName), Text::Trim(name));
}

void DecalMaterialAnimator::Describe(Fields<DecalMaterialAnimator>& fields) {
    fields.Add("decalProjector", &DecalMaterialAnimator::decalProjector)
        .Add("animationDataSets", &DecalMaterialAnimator::animationDataSets);
}

void DecalMaterialAnimator::OnStart() {
    if (decalProjector) decalMaterial = decalProjector->OwnMaterial();
}

void DecalMaterialAnimator::OnDestroyed() {
    OnFinishedAnimation = nullptr;
    isPlayingAnimation = false;
}

void DecalMaterialAnimator::PlayAnimation(std::string_view name, std::function<void()> onFinished) {
    const auto found = std::ranges::find_if(animationDataSets, [&](auto& set) { return set.IsAnimationName(name); });
    isPlayingAnimation = found != animationDataSets.end();
    // Points into animationDataSets, so that vector must not be resized while an animation plays.
    currentAnimationDataSet = isPlayingAnimation ? &*found : nullptr;
    currentAnimationTime = 0;
    OnFinishedAnimation = std::move(onFinished);
    if (!isPlayingAnimation) return;
    // The key positions live in the sets themselves, so without this a replay would begin at the
    // last keys of the previous run.
    for (MaterialAnimationData& track : found->materialAnimationDatas) track.currentIndex = 0;
}

void DecalMaterialAnimator::UpdateMaterialProperty(std::string_view propertyName, float value) {
    if (decalMaterial) decalMaterial->SetFloat(propertyName, value);
}

void DecalMaterialAnimator::OnUpdate() {
    if (!decalMaterial || !isPlayingAnimation) return;
    currentAnimationTime += Time::Delta();

    bool isMoving = false;
    // The |= does not short-circuit, so each track advances in this frame even when an earlier one
    // is still moving.
    for (MaterialAnimationData& track : currentAnimationDataSet->materialAnimationDatas) isMoving |= Advance(track);
    if (isMoving) return;

    // Cleared before the callback, or an animation started from inside it would be switched off
    // again.
    isPlayingAnimation = false;
    // Taken out first, since it may play the next animation.
    if (const auto callback = std::exchange(OnFinishedAnimation, nullptr)) callback();
}

bool DecalMaterialAnimator::Advance(MaterialAnimationData& track) {
    const auto& keys = track.animationDataArray;
    if (keys.empty()) return false;

    // At most one key a frame: after a long frame it catches up, and skips none.
    std::size_t& index = track.currentIndex;
    const std::size_t last = keys.size() - 1;
    // With keys at 0, 0.1 and 0.2 seconds and a first frame of 0.5, the index becomes 1 and the
    // third key's value is written; the next frame moves it to 2 and ends the track.
    if (index < last && currentAnimationTime >= keys[index + 1].timeKey) ++index;
    // A track with a single key lands here in its first frame: it sets its value and delays
    // nothing.
    if (index == last) {
        UpdateMaterialProperty(track.propertyName, keys[last].value);
        return false;
    }

    const AnimationData& from = keys[index];
    const AnimationData& to = keys[index + 1];
    const bool isPast = currentAnimationTime >= to.timeKey;
    const float progress = isPast ? 1 : InverseLerp(from.timeKey, to.timeKey, currentAnimationTime);
    UpdateMaterialProperty(track.propertyName, Lerp(from.value, to.value, progress));
    return true;
}

}  // namespace Orbisvale::Common
