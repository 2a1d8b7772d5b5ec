/// One weapon's tile in the weapon panel's list.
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

class WeaponItemUI : public Engine::Component {
public:
    using SelectCallback = std::function<void(const RecordPtr<WeaponData>&, const Engine::Ref<WeaponItemUI>&)>;

    static void Describe(Engine::Fields<WeaponItemUI>& fields);

    // Sets both marks separately, since a weapon can be selected without being equipped. The
    // weapon must not be null.
    void Initialize(const RecordPtr<WeaponData>& weapon, bool isEquipped, bool isSelected,
                    SelectCallback onSelectWeaponItem);
    // Moves the highlight alone; the equipped mark stays as Initialize set it.
    void SetSelected(bool isSelected) { highlightedObject->SetActive(isSelected); }

private:
    Engine::Ref<Tovrin::ImageLazyLoader> elementImage;
    Engine::Ref<Engine::Node> highlightedObject;
    // Changes only through Initialize, so a newly equipped weapon needs its tile initialized again
    // or rebuilt.
    Engine::Ref<Engine::Node> equippedObject;
    Engine::Ref<Engine::Label> weaponNameText;
    Engine::Ref<Tovrin::ImageLazyLoader> weaponImage;
    Engine::Ref<Tovrin::UIButtonBase> selectButton;
    // Null until Initialize, and handed to the callback on a tap.
    RecordPtr<WeaponData> weaponData;
};
