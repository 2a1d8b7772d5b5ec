/// The world map's panel about the selected stage: its difficulty, the player's record, its enemies and its drops.
#pragma once

#include <vector>

#include "backend/records/RecordPtr.h"
#include "engine/scene/Component.h"

class AutoScrollText;
struct MapItem;
struct MapProgressDetail;
namespace Engine {
class Button;
class Label;
}  // namespace Engine
namespace Tovrin {
class ImageLazyLoader;
}

class MapDetailUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<MapDetailUI>& fields);

    /// Without `detail` the stage shows as never played.
    void Initialize(RecordPtr<MapItem> item, RecordPtr<MapProgressDetail> detail, int rank);
    /// The bare number, where `Initialize` writes an ordinal.
    void UpdateRankUI(int newRank);

    /// The backend sets the difficulty; the player does not.
    int CurrentLevel() const { return currentLevel; }
    const RecordPtr<MapProgressDetail>& GetMapProgressData() const { return progressDetail; }

    /// The description stops scrolling while the leaderboard takes the panel's place.
    void OnEnabled() override;

private:
    void ShowLevelDial();
    void ShowEnemiesAndDrops(bool bossDefeated);

    Engine::Ref<Engine::Label> mapNameText;
    Engine::Ref<Engine::Label> numberLeftText;
    Engine::Ref<Engine::Label> numberCenterText;
    Engine::Ref<Engine::Label> numberRightText;
    Engine::Ref<Engine::Label> descriptionText;
    Engine::Ref<Engine::Label> killCountText;
    Engine::Ref<Engine::Label> rankingText;
    // Both are optional, and nothing binds them.
    Engine::Ref<Engine::Button> prevDifficultyButton;
    Engine::Ref<Engine::Button> nextDifficultyButton;
    Engine::Ref<AutoScrollText> autoScrollText;
    Engine::Ref<Engine::Node> enemyGroup;
    Engine::Ref<Engine::Node> newMapText;
    std::vector<Engine::Ref<Tovrin::ImageLazyLoader>> enemyLoaders;
    std::vector<Engine::Ref<Tovrin::ImageLazyLoader>> dropLoaders;

    RecordPtr<MapItem> mapItem;
    RecordPtr<MapProgressDetail> progressDetail;
    int currentLevel = 1;
};
