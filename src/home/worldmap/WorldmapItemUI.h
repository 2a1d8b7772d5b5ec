/// A stage's marker on the world map.
#pragma once

#include <functional>

#include "backend/records/RecordPtr.h"
#include "engine/scene/Component.h"

struct MapItem;
namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Tovrin {
class UIButtonBase;
}

class WorldmapItemUI : public Engine::Component {
public:
    using ClickHandler = std::function<void(const RecordPtr<MapItem>&, const Engine::Ref<WorldmapItemUI>&)>;

    // Initialize loads one of these two sprites, depending on whether the stage is unlocked.
    static constexpr const char* MAP_ON_BUTTON = "Map/Icons/MapOn";
    static constexpr const char* MAP_OFF_BUTTON = "Map/Icons/MapOff";

    static void Describe(Engine::Fields<WorldmapItemUI>& fields);

    /// Without a stage it shows question marks.
    Engine::Task<> Initialize(RecordPtr<MapItem> item, ClickHandler onClickMap, bool isUnlocked);
    /// Does nothing while the stage is locked.
    void OnClickMapItem();
    // Changes this marker's look only; the caller has to deselect the others.
    void SetSelected(bool selected);

    // Null until Initialize has been given a stage.
    const RecordPtr<MapItem>& Stage() const { return mapItem; }
    // Stays false until the sprite has loaded, even for an unlocked stage.
    bool HasUnlocked() const { return hasUnlocked; }

private:
    Engine::Ref<Engine::Label> mapName;
    Engine::Ref<Tovrin::UIButtonBase> mapButton;
    Engine::Ref<Engine::Image> mapImage;
    Engine::Ref<Engine::Node> selectedMark;

    // Set only for an unlocked stage, so it is checked before each call.
    ClickHandler onClickMapItem;
    RecordPtr<MapItem> mapItem;
    bool hasUnlocked = false;
};
