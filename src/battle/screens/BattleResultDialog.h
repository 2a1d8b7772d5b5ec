/// The outcome of a battle, with the ways home and into another.
#pragma once

#include "framework/ui/UIDialogBase.h"

namespace Orbisvale::UI {

/// A row of the result: a time and a number of kills.
class BattleResult_ScoreItem : public Engine::Component {
public:
    static void Describe(Engine::Fields<BattleResult_ScoreItem>& fields);

    /// `time` is in whole seconds.
    void SetupScore(int time, int score, bool isBest);

private:
    Engine::Ref<Engine::Label> txtTime;
    Engine::Ref<Engine::Label> txtKill;
    Engine::Ref<Engine::Node> objBest;
};

class BattleResultDialog : public UIDialogBase {
public:
    static void Describe(Engine::Fields<BattleResultDialog>& fields);

    /// Times are whole seconds.
    void Setup(int newKill, int newTimer, int bestKill, int bestTimer, int rewardCount, bool newRealmUnlocked);
    /// Hands the keys and the pad to its buttons.
    Engine::Task<> Show() override;

    void OnHomeButtonClicked();
    void OnRetryButtonClicked();
    /// There are no statistics to show.
    void OnStaticsButtonClicked() {}

private:
    Engine::Ref<BattleResult_ScoreItem> scoreItemNew;
    Engine::Ref<BattleResult_ScoreItem> scoreItemBest;
    Engine::Ref<Engine::Label> rewardText;
    Engine::Ref<Engine::Node> newRealmUnlockedObj;
    /// The two headings: for a win, and for every other end.
    Engine::Ref<Engine::Node> victoryObj;
    Engine::Ref<Engine::Node> battleOverObj;
    Engine::Ref<Tovrin::UIButtonBase> firstSelected;
};

}  // namespace Orbisvale::UI
