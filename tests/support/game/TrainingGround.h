/// A real battle in which a skill's figures can be read off: the hero stands in the open, aims along +Z, neither
/// attacks, crits nor evades, and faces dummies that stand still.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Json.h"
#include "skills/skills/BaseSkill.h"
#include "support/game/BattleHarness.h"

/// An imp with 1,000 hit points and no defence. Being Dark, it takes a quarter more from Light.
struct Dummy {
    EnemyControl* operator->() const { return &*body; }
    bool Carries(Orbisvale::EElement element) const;
    void Place(Engine::Vector3 position) const { body->GetNode()->SetPosition(position); }

    Engine::Ref<EnemyControl> body;
    /// The damage of each of the hero's hits. Burning is left out.
    std::vector<float> hits;
};

class TrainingGround : public BattleHarness {
public:
    static constexpr float kDummyHP = 1000;

    explicit TrainingGround(BattleOptions chosen = {});
    ~TrainingGround() override { Stop(); }

    /// Replaces a content row by one whose wire record `change` has edited.
    template <class Record, class Model, class Change>
    static void Rewrite(Model& row, Change change) {
        const auto record = MakeRecord(Engine::Json::Parse<Record>(row.CombineDataCellIntoJson()));
        change(*record);
        row = Model(record);
    }

    static Orbisvale::SkillRow Row(std::string_view code, int level = 1);
    /// As a card would: an upgrade if the hero has it, and else into a free slot.
    static Engine::Ref<Orbisvale::BaseSkill> Learn(EngineHarness& game, std::string_view code, int level = 1);
    Engine::Ref<Orbisvale::BaseSkill> Learn(std::string_view code, int level = 1) { return Learn(*this, code, level); }
    void Replace(std::string_view oldCode, std::string_view newCode);

    /// That far to the hero's right, and ahead.
    Dummy& AddDummy(float right, float ahead);
    /// A blow that neither defence nor evasion softens; yields the hit points that it cost.
    static float HurtHero(float damage, Orbisvale::BaseCharacter* attacker = nullptr);

private:
    std::deque<Dummy> dummies;
};
