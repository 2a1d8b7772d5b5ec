/*
 * Puts a guest into a battle by filling in the session data directly and then loading the battle
 * scene. The constructor's order matters: sign in, grant, initialize the game data, load the
 * content, open the session, and only then enter. With enter off, the last step is left to the
 * test. The static helpers work on the current BattleController, so they need a running battle,
 * except EnemyID, which needs only the content.
 */
#include "support/game/BattleHarness.h"

#include <bit>
#include <limits>

#include "battle/enemies/AutoSpawner.h"
#include "battle/enemies/WaveSpawner.h"
#include "content/ConfigManager.h"
#include "content/session/GameDataService.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "framework/services/ServiceLocator.h"

using namespace Engine;
using namespace Orbisvale;

namespace {

// Row ids are text while the session holds numbers; an id that is not a number becomes 0.
int KeyOf(const Data::CMS::BaseModelCMS& row) {
    return Text::ParseInt(row.ID()).value_or(0);
}

}  // namespace

// The base is built first, from a copy of chosen.engine, before chosen is moved into options.
BattleHarness::BattleHarness(BattleOptions chosen) : ClientHarness({}, chosen.engine), options(std::move(chosen)) {
    SignInAsGuest();
    // Comes before the content is loaded; a grant made afterwards needs a reload, as in
    // HomeWalk::GrantAll.
    Backend().GrantAll();
    Await(BattleController::GameData().InitializeAsync());
    if (!Await(BattleController::ConfigManager().LoadDatas())) throw std::runtime_error("The content did not load");
    OpenSession();
    if (options.enter) Enter();
    // Drops the requests of the set-up, so that a test sees only its own.
    Backend().TakeRequests();
}

void BattleHarness::OpenSession() {
    Data::ConfigManager& content = BattleController::ConfigManager();
    const auto stage = NumberedEntry(content.MapDatas()->Datas(), options.stage, "stage");
    const auto hero = NumberedEntry(content.HeroDatas()->Datas(), options.hero, "hero");
    const auto weapon = NumberedEntry(content.WeaponDatas()->Datas(), options.weapon, "weapon");
    content.LoadMapData(stage->ID());

    Data::GameDataService& game = BattleController::GameData();
    game.IsInitialized = true;
    game.SelectedMapId = KeyOf(*stage);
    game.SelectedMapCode = stage->MapCode();
    game.SelectedHeroId = KeyOf(*hero);
    game.SelectedHeroCode = hero->Code();
    game.SelectedWeaponId = KeyOf(*weapon);
    game.SelectedWeaponCode = weapon->Code();
    game.SelectedGameMode = options.mode;
    // The chosen difficulty goes only into the local session; the request below asks for 1.
    game.MapLevel = options.difficulty;

    // The backend would refuse a difficulty that has not been earned.
    const BattleStartRequestData request{
        .mapId = game.SelectedMapId, .difficultyLevel = 1, .isEndlessMode = options.mode == EGameMode::Endless};
    game.CurrentBattleSession =
        Await(Api().PostAsync<BattleStartResponse>(APIDefines::BATTLE_START_SESSION_API, Json::Write(request)))->data;
}

void BattleHarness::Enter() {
    Await(Scenes::Load(kBattleScene)->Finished());
    WaitForBattle(*this);
    if (!options.quiet) return;
    // Has to follow the wait, since Enemies() dereferences a controller that exists only with the
    // battle.
    Enemies().maxEnemySpawned = 0;
    Enemies().AutoSpawnerControl().Clear();
}

void BattleHarness::WaitForBattle(EngineHarness& game) {
    const auto isRunning = [] {
        const auto battle = BattleController::Instance();
        return battle && battle->HasInitialize() && !battle->IsGameOver;
    };
    // A controller alone is not enough: it must have finished initializing and not be over
    // already. The log goes into the exception because it is the best hint at why the scene
    // failed.
    if (!game.RunUntil(isRunning)) throw std::runtime_error("No battle began:\n" + Text::Join(game.Errors(), "\n"));
}

std::string BattleHarness::EnemyID(std::string_view code) {
    for (const auto& row : BattleController::ConfigManager().EnemyDatas()->Datas()) {
        if (row->Code() == code) return row->ID();
    }
    throw std::runtime_error("There is no enemy " + std::string(code));
}

Ref<EnemyControl> BattleHarness::SpawnEnemy(std::string_view code, Vector3 offset, bool elite) {
    // Spawning is asynchronous, so frames run until it is done. An empty result becomes an
    // exception here, which spares callers a null check.
    const auto enemy =
        Await(Enemies().WaveSpawnerControl().SpawnEnemyAt(Hero().Position() + offset, EnemyID(code), elite));
    if (!enemy) throw std::runtime_error("No enemy came:\n" + Text::Join(Errors(), "\n"));
    return enemy;
}

void BattleHarness::Kill(BaseCharacter& victim) {
    DamageData blow{.attacker = &Hero(),
                    .attackDamage = std::numeric_limits<float>::max(),
                    .damageType = EDamageType::Magic,
                    .canBeEvaded = false};
    // Invulnerability or a shield could swallow even the largest blow, so both are removed first.
    // Neither is put back afterwards.
    victim.canBeDamaged = true;
    victim.shieldCount = 0;
    victim.TakeDamage(blow);
}

void BattleHarness::Steps(int count) {
    for (int step = 0; step < count; ++step) Frame(Time::kFixedDelta);
}

// Meant for comparing runs: equal hashes stand for equal states. The order counts, hero, then
// boss, then the roster as listed, so the same enemies in another order give another hash. Exact
// bits are hashed, without rounding, so the smallest drift shows. A missing boss adds nothing, and
// the text is padded to 16 hex digits.
std::string BattleHarness::StateHash() {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, a word at a time.
    const auto add = [&](const BaseCharacter* character) {
        if (!character) return;
        const Vector3 position = character->Position();
        for (const float value : {position.x, position.y, position.z, character->HP()}) {
            hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ull;
        }
    };
    add(Battle().playerControl());
    add(Enemies().CurrentMapBoss());
    for (const auto& enemy : Enemies().Enemies()) add(enemy);
    return fmt::format("{:016x}", hash);
}
