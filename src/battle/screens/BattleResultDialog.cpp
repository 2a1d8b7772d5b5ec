/*
 * Fills and shows the dialog that ends a battle. `Setup` writes the two score rows, the reward and
 * the realm notice, while `Show` picks the heading from the battle's result, moves input to the UI
 * and selects a first button. The button handlers then return home or restart the battle.
 */
#include "battle/screens/BattleResultDialog.h"

#include "battle/screens/BattleView.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "framework/services/StringUtil.h"
#include "framework/services/Utils.h"
#include "framework/ui/UIButtonBase.h"

ENGINE_COMPONENT(Orbisvale::UI::BattleResult_ScoreItem);
ENGINE_COMPONENT(Orbisvale::UI::BattleResultDialog);

using namespace Engine;
using BattleView::Battle;

namespace Orbisvale::UI {

void BattleResult_ScoreItem::Describe(Fields<BattleResult_ScoreItem>& fields) {
    fields.Add("txtTime", &BattleResult_ScoreItem::txtTime)
        .Add("txtKill", &BattleResult_ScoreItem::txtKill)
        .Add("objBest", &BattleResult_ScoreItem::objBest);
}

void BattleResult_ScoreItem::SetupScore(int time, int score, bool isBest) {
    txtTime->SetText(Utils::BeautifyTimer(time));
    txtKill->SetText(StringUtil::FormatNumberWithComma(score));
    objBest->SetActive(isBest);
}

void BattleResultDialog::Describe(Fields<BattleResultDialog>& fields) {
    fields.Inherit<UIDialogBase>()
        .Add("scoreItemNew", &BattleResultDialog::scoreItemNew)
        .Add("scoreItemBest", &BattleResultDialog::scoreItemBest)
        .Add("rewardText", &BattleResultDialog::rewardText)
        .Add("newRealmUnlockedObj", &BattleResultDialog::newRealmUnlockedObj)
        .Add("victoryObj", &BattleResultDialog::victoryObj)
        .Add("battleOverObj", &BattleResultDialog::battleOverObj)
        .Add("firstSelected", &BattleResultDialog::firstSelected);
    // The buttons play the click themselves.
    fields.Handler("OnHomeButtonClicked", &BattleResultDialog::OnHomeButtonClicked)
        .Handler("OnRetryButtonClicked", &BattleResultDialog::OnRetryButtonClicked)
        .Handler("OnStaticsButtonClicked", &BattleResultDialog::OnStaticsButtonClicked);
}

void BattleResultDialog::Setup(int newKill, int newTimer, int bestKill, int bestTimer, int rewardCount,
                               bool newRealmUnlocked) {
    // The new row is marked best only with at least one kill and when neither number falls below
    // the best. Against 100 kills in 300 seconds, 120 kills in 310 seconds is marked, 120 in 290
    // is not, and an exact tie is. `SetupScore` takes the time first, while `Setup` lists the
    // kills first.
    scoreItemNew->SetupScore(newTimer, newKill, newKill > 0 && newKill >= bestKill && newTimer >= bestTimer);
    scoreItemBest->GetNode()->SetActive(true);
    scoreItemBest->SetupScore(bestTimer, bestKill, true);
    rewardText->SetText("x " + StringUtil::FormatNumberWithComma(rewardCount));
    newRealmUnlockedObj->SetActive(newRealmUnlocked);
}

Task<> BattleResultDialog::Show() {
    const bool hasWon = Battle().Result() == "win";
    victoryObj->SetActive(hasWon);
    battleOverObj->SetActive(!hasWon);
    Battle().SwitchInputScheme_UI();
    co_await UIDialogBase::Show();
    // Waits until the base dialog's own showing has finished, so the button is not selected while
    // that is still under way.
    firstSelected->Select();
}

void BattleResultDialog::OnHomeButtonClicked() {
    BattleController::ReturnHome();
}

void BattleResultDialog::OnRetryButtonClicked() {
    // The handler does not wait for the restart, which is a task that runs on by itself.
    Battle().Restart().Forget();
}

}  // namespace Orbisvale::UI
