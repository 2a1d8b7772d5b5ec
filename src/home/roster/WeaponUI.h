/// The weapon tab of the hero's details: the player's weapons, what the selected one does, and a button to equip it.
#pragma once

#include <string>
#include <vector>

#include "backend/records/RosterRecords.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
namespace Tovrin {
class ImageLazyLoader;
class UIButtonBase;
}  // namespace Tovrin

class WeaponItemUI;

class WeaponUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponUI>& fields);

    /// Fetches the weapons, and then appears, unless `Hide` has come in between.
    Engine::Task<> Show();
    void Hide();
    void SetRosterData(RecordPtr<RosterData> roster) { rosterData = std::move(roster); }

    void OnCreated() override;

private:
    using NumberFormat = std::string (*)(float);

    Engine::Task<> Reload();
    void AddEntry(const RecordPtr<WeaponData>& weapon);
    bool IsEquipped(const WeaponData& weapon) const;
    void ShowWeapon(const WeaponData& weapon);
    void ShowStats(const WeaponData& weapon, NumberFormat format);
    Engine::Task<> GetRosterData();

    void OnSelectWeapon(const RecordPtr<WeaponData>& weaponData, const Engine::Ref<WeaponItemUI>& weaponItemUI);
    Engine::Task<> OnButtonEquipClicked();

    Engine::Ref<Engine::Label> weaponNameText;
    /// Every weapon is of the first rank.
    std::vector<Engine::Ref<Engine::Image>> stars;
    Engine::Ref<Engine::Label> weaponTraitNameText;
    Engine::Ref<Engine::Label> weaponUltimateText;
    /// In the order of `kShownFactors`.
    std::vector<Engine::Ref<Engine::Label>> statsTexts;
    /// Does nothing: weapons cannot be enhanced.
    Engine::Ref<Tovrin::UIButtonBase> enhanceButton;
    Engine::Ref<Tovrin::UIButtonBase> equipButton;
    Engine::Ref<Engine::Node> weaponItemRoot;
    Engine::Ref<WeaponItemUI> weaponTemplate;
    Engine::Ref<Tovrin::ImageLazyLoader> weaponSkillIconLoader;
    Engine::Ref<Tovrin::ImageLazyLoader> weaponIconLoader;
    Engine::Ref<Tovrin::ImageLazyLoader> weaponElementLoader;

    RecordPtr<RosterData> rosterData;
    RecordPtr<WeaponData> selectedWeaponData;
    Engine::Ref<WeaponItemUI> selectedWeaponItem;
    /// Between `Show` and `Hide`.
    bool isWanted = false;
};
