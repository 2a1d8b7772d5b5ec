/// Plays named key-frame animations on the numbers of a ground mark's material, such as "_Alpha" and "_Scale". It works
/// on a copy of the material, so that each zone fades by itself.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Orbisvale::Common {

struct AnimationData {
    static void Describe(Engine::Fields<AnimationData>& fields);

    float value = 0;
    /// Seconds from the start.
    float timeKey = 0;
};

/// One property's keys, in order of time.
struct MaterialAnimationData {
    static void Describe(Engine::Fields<MaterialAnimationData>& fields);

    std::string propertyName;
    std::size_t currentIndex = 0;
    std::vector<AnimationData> animationDataArray;
};

struct AnimationDataSet {
    static void Describe(Engine::Fields<AnimationDataSet>& fields);

    /// Whatever the case, and the blanks around either name.
    bool IsAnimationName(std::string_view name) const;

    std::string animationName;
    std::vector<MaterialAnimationData> materialAnimationDatas;
};

class DecalMaterialAnimator : public Engine::Component {
public:
    static void Describe(Engine::Fields<DecalMaterialAnimator>& fields);

    /// Replaces the running animation, whose callback is then never called. An unknown name plays nothing.
    void PlayAnimation(std::string_view name, std::function<void()> onFinished = {});
    void UpdateMaterialProperty(std::string_view propertyName, float value);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    /// True while the track is between two keys.
    bool Advance(MaterialAnimationData& track);

    /// A `GroundDecal`, or a model that lies on the ground.
    Engine::Ref<Engine::Renderer> decalProjector;
    std::vector<AnimationDataSet> animationDataSets;
    std::shared_ptr<Engine::Material> decalMaterial;
    float currentAnimationTime = 0;
    bool isPlayingAnimation = false;
    AnimationDataSet* currentAnimationDataSet = nullptr;
    std::function<void()> OnFinishedAnimation;
};

}  // namespace Orbisvale::Common
