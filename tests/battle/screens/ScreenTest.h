/// A quiet battle, and a player's hands on its screens.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/ConfigManager.h"
#include "engine/input/InputActions.h"
#include "engine/ui/Label.h"
#include "framework/dispatcher/MessageSender.h"
#include "skills/skills/BaseSkill.h"
#include "support/engine/UIDriver.h"
#include "support/game/BattleHarness.h"

// Base for the screen fixtures: it holds a running battle and the driver that taps, types and
// reads its screens.
class ScreenTest : public testing::Test {
protected:
    explicit ScreenTest(BattleOptions options = {.quiet = true}) : game(std::move(options)) {}

    // Fails a test that leaves errors in the log, so one that provokes an error on purpose must
    // clear the log first.
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    static Orbisvale::PlayerControl& Hero() { return BattleHarness::Hero(); }
    static Orbisvale::BattleController& Battle() { return BattleHarness::Battle(); }
    static Orbisvale::SkillRow Row(std::string_view code, int level = 1) {
        return Orbisvale::BattleController::ConfigManager().SkillDatas()->GetSkillByCodeLevel(code, level);
    }
    /// Empty for an empty slot.
    static std::string CodeInSlot(std::size_t slot) {
        const auto& skill = Hero().SkillSlots().at(slot).skill;
        return skill ? skill->SkillCode() : "";
    }
    // Both must hold: a battle may have its time back while the keys still belong to a popup.
    static bool IsRunning() { return Engine::Time::Scale() == 1 && Battle().Input()->CurrentMap() == "Player"; }

    /// What can be read in that node and below it.
    static std::vector<std::string> TextsOf(std::string_view target) {
        // Labels without text are skipped. The target has to exist, as the result of Find is used
        // unchecked.
        std::vector<std::string> texts;
        for (const auto& label : UIDriver::Find(target)->FindComponentsBelow<Engine::Label>()) {
            if (!label->GetText().empty()) texts.push_back(label->ShownText());
        }
        return texts;
    }

    void Give(int slot, std::string_view code, int level = 1) {
        game.Await(Hero().SetSkillToSkillSlot(slot, Row(code, level)));
        // Sent once the skill is in its slot, so that whatever lists the skills reads the new one.
        Tovrin::Dispatcher::MessageSender::SendMessage(MessageIds::kUpdateSkillList);
    }
    /// A key press that comes late enough to move a selection again.
    void Step(Engine::EKey key) {
        game.Advance(0.25f);
        ui.Key(key);
    }
    static void Hurt(float damage) {
        Orbisvale::DamageData hit{.attackDamage = damage, .canDisruptMovement = false, .canBeEvaded = false};
        // A failed assertion here leaves only this helper; the test itself goes on.
        ASSERT_TRUE(Hero().TakeDamage(hit));
    }

    // Declared before ui, which is built from it; members are created in this order and destroyed
    // in reverse.
    BattleHarness game;
    UIDriver ui{game};
};
