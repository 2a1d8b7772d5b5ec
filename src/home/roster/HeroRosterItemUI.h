/// One hero's card in the roster.
#pragma once

#include <functional>

#include "backend/records/RosterRecords.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class HeroRosterItemUI : public Engine::Component {
public:
    using SelectCallback = std::function<void(const Engine::Ref<HeroRosterItemUI>&, const RecordPtr<HeroData>&)>;

    static void Describe(Engine::Fields<HeroRosterItemUI>& fields);

    /// The card that starts out selected is the equipped hero's, and keeps the enrolled mark.
    void Initialize(const RecordPtr<HeroData>& heroData, bool isSelected, SelectCallback onSelectCallback);
    void SetSelected(bool isSelected) { selectedObject->SetActive(isSelected); }
    int GetHeroId() const { return mHeroData->id; }

    void OnDestroyed() override;

private:
    Engine::Ref<Tovrin::ImageLazyLoader> imageLoader;
    Engine::Ref<Engine::Label> heroNameText;
    Engine::Ref<Engine::Node> selectedObject;
    Engine::Ref<Engine::Node> enrolledObject;
    Engine::Ref<Tovrin::ImageLazyLoader> elementLoader;
    Engine::Ref<Tovrin::UIButtonBase> selectButton;
    RecordPtr<HeroData> mHeroData;
};
