/*
 * Prepares a battle for measuring skills: content rows are rewritten first, then the battle is
 * entered with a fixed aim, and tests add skills and dummies to it. Each dummy collects the hero's
 * hits through two event handlers that share a flag. The rewriting has to come before the battle
 * is entered, so that the hero and the dummies are built from the changed rows.
 */
#include "support/game/TrainingGround.h"

#include "battle/weapons/HoverWeaponControl.h"
#include "content/ConfigManager.h"
#include "engine/core/JsonCodecs.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

// With `enter` off, the base constructor leaves the battle unentered, which gives the derived
// constructor time to change the content and call Enter itself.
BattleOptions Paused(BattleOptions options) {
    options.quiet = true;
    options.enter = false;
    return options;
}

}  // namespace

bool Dummy::Carries(EElement element) const {
    // There may be no current effect, so that is tested before its type is read.
    return body->CurrentElementalEffect() && body->CurrentElementalEffect()->DebuffType() == element;
}

TrainingGround::TrainingGround(BattleOptions chosen) : BattleHarness(Paused(std::move(chosen))) {
    const auto& content = BattleController::ConfigManager();
    for (const auto& hero : content.HeroDatas()->Datas()) {
        Rewrite<HeroData>(*hero, [](HeroData& record) {
            record.criticalRate = 0;
            record.evadeRate = -1;
            record.attackSpeed = 1e6f;
        });
    }
    Rewrite<Enemy>(*content.EnemyDatas()->GetDataByID(EnemyID("E01")), [](Enemy& record) {
        record.stats->hp = kDummyHP;
        record.stats->movementSpeed = 0;
        record.stats->evadeChance = -1;
        record.behaviors.front()->attackRange = 0;
    });
    Enter();

    // The aim is given anew in every input phase. The step stays with the app, so it has to skip
    // frames in which no battle exists.
    App().AddStep(EPhase::Input, [] {
        if (BattleController::Instance()) Hero().WeaponControl()->OnManualAim(kForward, false);
    });
    Advance(0.2f);
}

SkillRow TrainingGround::Row(std::string_view code, int level) {
    auto row = BattleController::ConfigManager().SkillDatas()->GetSkillByCodeLevel(code, level);
    if (!row) throw std::runtime_error(fmt::format("There is no skill {}.{}", code, level));
    return row;
}

Ref<BaseSkill> TrainingGround::Learn(EngineHarness& game, std::string_view code, int level) {
    const SkillRow row = Row(code, level);
    game.Await(
        Hero().SetSkillToSkillSlot(Hero().GetEmptySkillSlot(row->SkillCategory() != ESkillCategory::Enhance), row));
    // The slot is looked up again by row, since an upgrade may land in a slot that the hero
    // already fills and not in the empty one offered.
    return Hero().SkillSlots().at(static_cast<std::size_t>(Hero().GetSkillIndex(row))).skill;
}

void TrainingGround::Replace(std::string_view oldCode, std::string_view newCode) {
    Await(Hero().ReplaceSkill(Row(newCode), Row(oldCode)));
}

Dummy& TrainingGround::AddDummy(float right, float ahead) {
    // A deque keeps references to its elements valid when more are added at the end. Both the
    // returned reference and the handler below depend on that; a vector could move the dummies.
    Dummy& dummy = dummies.emplace_back(SpawnEnemy("E01", {right, 0, ahead}));
    // The attack event notes who struck, and the damage event then records the figure if it was
    // the hero, so the attack has to be announced before its damage. The flag is shared because
    // both handlers outlive this call.
    const auto isHeroes = std::make_shared<bool>(false);
    dummy->OnOtherCharacterAttack.Add([isHeroes](BaseCharacter* attacker) { *isHeroes = attacker == &Hero(); });
    dummy->OnDamageTaken.Add([isHeroes, &dummy](float damage) {
        if (*isHeroes) dummy.hits.push_back(damage);
    });
    // The battle itself measures this only once a second.
    dummy->distanceToPlayer = std::hypot(right, ahead);
    return dummy;
}

float TrainingGround::HurtHero(float damage, BaseCharacter* attacker) {
    const float before = Hero().HP();
    DamageData blow{.attacker = attacker, .attackDamage = damage, .damageType = EDamageType::Both};
    Hero().TakeDamage(blow);
    return before - Hero().HP();
}
