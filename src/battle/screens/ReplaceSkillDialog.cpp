/*
 * Offers the hero's held skills of the chosen skill's kind as cards and swaps the clicked one for
 * the new skill. SetupOptions stores the chosen row and the level-up dialog, which the click and
 * close paths then rely on. A click runs Replace, which closes both dialogs, while closing brings
 * the level-up dialog back. Both paths go through TryPick first and do nothing when it refuses.
 */
#include "battle/screens/ReplaceSkillDialog.h"

#include "battle/screens/LevelUpDialog.h"
#include "battle/screens/LevelUp_SkillItem.h"
#include "content/models/SkillModel.h"
#include "engine/scene/Registration.h"
#include "framework/dispatcher/MessageSender.h"
#include "skills/skills/BaseSkill.h"

ENGINE_COMPONENT(ReplaceSkillDialog);

using namespace Engine;
using namespace Orbisvale;

void ReplaceSkillDialog::SetupOptions(SkillRow chosen, Ref<UI::LevelUpDialog> levelUpDialog) {
    previousDialog = std::move(levelUpDialog);
    chosenSkillModel = std::move(chosen);
    const bool isCombat = chosenSkillModel->SkillCategory() == ESkillCategory::Combat;
    skillList = BattleView::Hero().GetSkillListToReplace(isCombat);

    ResetCards();
    const auto onClick = [this](const std::string& rowId) { OnSkillOptionClicked(rowId); };
    // Card and slot share an index, and the shorter list sets the bound: 4 skills and 3 cards
    // would fill 3. An empty slot is skipped, not closed up.
    for (std::size_t index = 0; index < std::min(skillList.size(), optionList.size()); ++index) {
        if (!skillList[index]) continue;
        optionList[index]->GetNode()->SetActive(true);
        optionList[index]->InitializeSkillOption(skillList[index]->SkillDataCMS(), onClick).Forget();
    }
    SetContent(
        fmt::format("YOUR SKILL LIST IS MAX. PLEASE REPLACE 1 OF YOUR {} SKILL!", isCombat ? "COMBAT" : "ENHANCE"));
    RefreshCardNavigation();
}

void ReplaceSkillDialog::OnSkillOptionClicked(const std::string& rowId) {
    if (!TryPick()) return;
    Log::Info("OnReplaceSkillClicked: {}", rowId);
    Replace(FindHeldRow(rowId)).Forget();
}

SkillRow ReplaceSkillDialog::FindHeldRow(const std::string& rowId) const {
    for (const auto& skill : skillList) {
        if (skill && skill->SkillDataCMS()->ID() == rowId) return skill->SkillDataCMS();
    }
    return nullptr;
}

// A null row skips the swap but still closes both dialogs. The await can outlast this dialog, so
// IsDestroyed is checked before anything of it is used again.
Task<> ReplaceSkillDialog::Replace(SkillRow oldRow) {
    if (oldRow) {
        previousDialog->NoteLevelUpEnded();
        co_await BattleView::Hero().ReplaceSkill(chosenSkillModel, oldRow);
    }
    if (IsDestroyed()) co_return;
    Tovrin::Dispatcher::MessageSender::SendMessage(MessageIds::kUpdateSkillList);
    previousDialog->Hide();
    Hide();
}

void ReplaceSkillDialog::OnCloseButtonClick() {
    // Going back while a pick is still loading would offer a second reward.
    if (!TryPick()) return;
    UnbindInput();
    previousDialog->ShowFromReplace();
    // Not our own `Hide`: the battle stays paused.
    UIDialogBase::Hide();  // NOLINT(bugprone-parent-virtual-call)
}
