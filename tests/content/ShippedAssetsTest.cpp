// The game puts most addresses together from codes, so a missing asset would otherwise show only when that one hero,
// skill or stage came up.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "ContentTest.h"
#include "battle/enemies/EnemyControl.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Text.h"
#include "home/HomeServices.h"
#include "home/worldmap/WorldmapItemUI.h"
#include "home/worldmap/WorldmapScreen.h"
#include "support/game/MenuHarness.h"

namespace Orbisvale::Data::CMS {
namespace {

using Names = std::initializer_list<std::string_view>;

class ShippedAssets : public ContentTest {
protected:
    /// Each pattern has "{}" where the code goes.
    static void Expect(std::string_view folder, Names patterns, std::string_view code = "") {
        // A miss is recorded and the loop goes on, so one run names each missing address. A
        // pattern without "{}" is looked up as it stands, because the spare code is ignored; with
        // the code "X", "Weapon/{}" becomes "Weapon/X".
        for (const std::string_view pattern : patterns) {
            // fmt checks a literal format string at compile time, so a pattern that arrives as an
            // argument has to be marked as known only at run time.
            const std::string address = fmt::format(fmt::runtime(pattern), code);
            EXPECT_TRUE(Engine::Assets::Find(folder, address)) << folder << " has no " << address;
        }
    }
};

TEST_F(ShippedAssets, EveryAddressThatACodeImpliesExists) {
    game.Backend().GrantAll();
    ASSERT_TRUE(Load());

    for (const auto& hero : config.HeroDatas()->Datas()) {
        Expect("templates", {"Character/Heroes/{}"}, hero->Code());
        Expect("images", {"Icon/HeroFull/{}", "Icon/Heroes/{}", "Portrait/Heroes/{}"}, hero->Code());
        Expect("sounds", {"Voice/Battle/{}_Talk1", "Voice/Battle/{}_Talk2", "Voice/Battle/{}_Die"}, hero->Code());
    }
    for (const auto& weapon : config.WeaponDatas()->Datas()) {
        Expect("templates", {"Weapon/{}"}, weapon->Code());
        Expect("images", {"Icon/Weapons/{}"}, weapon->Code());
    }

    // Filled by the stage loop and read by the enemy loop, so the stages have to come first. An
    // enemy that is some stage's boss is looked for in the boss folders, the rest in the enemy
    // folders.
    std::set<std::string> bosses;
    for (const auto& stage : config.MapDatas()->Datas()) {
        Expect("templates", {"Map/{}"}, stage->MapCode());
        Expect("sounds",
               {"Sounds/bgm_{}", "Sounds/sfx_Footsteps_{}_1", "Sounds/sfx_Footsteps_{}_2", "Sounds/sfx_Footsteps_{}_3",
                "Sounds/sfx_Footsteps_{}_4"},
               stage->MapCode());
        bosses.insert(stage->Boss()->ID());
        // The drop rewards are those of the stage loaded last, so this has to come before they are
        // read.
        config.LoadMapData(stage->ID());
        // With no rewards the loop below would check nothing and pass.
        EXPECT_FALSE(config.DropRewardDatas()->Datas().empty());
        for (const auto& reward : config.DropRewardDatas()->Datas()) Expect("images", {"Pickup/{}"}, reward->Code());
    }
    for (const auto& enemy : config.EnemyDatas()->Datas()) {
        if (bosses.contains(enemy->ID())) {
            Expect("templates", {"Character/Boss/{}"}, enemy->Code());
            Expect("images", {"Icon/Bosses/{}", "Avatar/Bosses/{}"}, enemy->Code());
            Expect("sounds", {"Voice/Battle/{}_Die"}, enemy->Code());
        } else {
            // Spawn rules weigh an enemy by its row, and the battle counts it by its template.
            const auto body = Engine::Assets::Require<Engine::Node>("Character/Enemies/" + enemy->Code());
            EXPECT_EQ(body->GetComponent<EnemyControl>()->PolygonCount(), enemy->PolygonCount()) << enemy->Code();
            Expect("images", {"Icon/Enemies/{}"}, enemy->Code());
        }
    }

    for (const auto& skill : config.SkillDatas()->Datas()) {
        const ESkillCategory category = skill->SkillCategory();
        // The category name is joined on first and "{}" is left for Expect to fill, so a Talent
        // skill with the code "X" is looked for at "Skill/Talent/X".
        Expect("templates", {"Skill/" + Engine::EnumName(category) + "/{}"}, skill->SkillCode());
        Expect("images", {"Icon/Skills/{}", "Icon/SkillsSquare/{}"}, skill->SkillCode());
        // FullSkillCode still carries the level, so "X.2" needs an icon of its own besides the one
        // for "X". Talents need it among the square icons, weapon skills in the other folder.
        if (category == ESkillCategory::Talent) Expect("images", {"Icon/SkillsSquare/{}"}, skill->FullSkillCode());
        if (category == ESkillCategory::Weapon) Expect("images", {"Icon/Skills/{}"}, skill->FullSkillCode());
    }
    for (const EElement element : Engine::EnumValues<EElement>()) {
        Expect("images", {"Icon/Elements/{}"}, Engine::Text::ToLower(Engine::EnumName(element)));
    }
}

TEST_F(ShippedAssets, EveryAddressThatTheGameSpellsOutExists) {
    Expect("templates", {"Pickup/Default", "Battle/UI/SkillStatsItem"});
    Expect("images", {"Icon/Rank/1", "Icon/Rank/2", "Icon/Rank/3", "Icon/Rank/4", "Map/Icons/MapOn", "Map/Icons/MapOff",
                      "App/Icon"});
    Expect("sounds", {"Voice/UI/Narrator1", "Voice/UI/Narrator2", "Sounds/bgm_Home", "Sounds/bgm_PlayMode",
                      "Sounds/bgm_BossBattle"});
    for (const char* name : {"Win", "Lose", "Click", "Positive", "Negative", "Drop", "HeroAttack", "HeroAttack_W04",
                             "HeroGotHit", "ShowCards", "OpenBox", "LevelUp", "Debuff_Ice", "Debuff_Fire"}) {
        Expect("sounds", {"Sounds/sfx_{}"}, name);
    }
    for (const char* number : {"01", "02", "03", "04", "05"}) Expect("sounds", {"Sounds/sfx_FireBossSkill_{}"}, number);
    for (const char* number : {"01", "02", "03"}) {
        Expect("sounds", {"Sounds/sfx_IceBossSkill_{}", "Sounds/sfx_HeroSkill_WU-02_{}"}, number);
    }
    // WU-02 is left to the loop above, since its sound is in three numbered pieces. CBT-09 has one
    // piece to start and one to loop.
    for (const char* code :
         {"CBT-01", "CBT-02", "CBT-03", "CBT-04", "CBT-05", "CBT-06", "CBT-07", "CBT-08", "CBT-09_Start", "CBT-09_Loop",
          "CBT-10", "SYN-01", "SYN-02", "TAL-06", "TAL-07", "WU-01", "WU-03", "WU-04"}) {
        Expect("sounds", {"Sounds/sfx_HeroSkill_{}"}, code);
    }
}

// A stage's marker is both a node of the map and an entry of the screen's list, and a stage left without one cannot
// be chosen.
TEST(ShippedWorldmap, HasAMarkerForEveryStage) {
    MenuHarness game({.ownsEverything = true});
    const auto screen = game.OpenScreen<WorldmapScreen>();
    std::vector<std::string> shown;
    for (const auto& marker : screen->GetNode()->FindComponentsBelow<WorldmapItemUI>()) {
        // A marker without a stage adds nothing to the list, so it cannot stand in for one.
        if (marker->Stage()) shown.push_back(marker->Stage()->mapCode);
    }
    std::vector<std::string> stages;
    for (const auto& stage : HomeServices::Config().MapDatas()->Datas()) stages.push_back(stage->MapCode());

    EXPECT_FALSE(stages.empty());
    // The order counts too, so a marker that is missing, doubled or out of the table's order
    // fails.
    EXPECT_EQ(shown, stages);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

/// The greatest jump between a sample and the next of its channel.
int SteepestStep(std::span<const std::int16_t> samples, std::size_t channels) {
    int steepest = 0;
    // The channels' samples alternate, so the one before in the same channel lies `channels`
    // places back, and starting there keeps the index from going below zero. For two channels {0,
    // 5, 3, 9} gives |3 - 0| and |9 - 5|, so 4. Fewer than two samples a channel give 0.
    for (std::size_t i = channels; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - channels]));
    return steepest;
}

/// Going from the end round to the start is no harsher than what plays just before and after.
void ExpectSeamless(std::span<const std::int16_t> samples, std::size_t channels) {
    // The sound must hold at least 200 samples of each channel, as a span cannot hand out more
    // than it has.
    const std::size_t near = 200 * channels;
    const int usual = std::max(SteepestStep(samples.first(near), channels), SteepestStep(samples.last(near), channels));
    // Compares each channel's first sample with its own last one. With two channels, side 1 sets
    // samples[1] against the very last sample.
    for (std::size_t side = 0; side < channels; ++side)
        EXPECT_LE(std::abs(samples[side] - samples.last(channels)[side]), usual);
}

/// A long sound is played from its file, so its samples are read from there.
std::vector<std::int16_t> AllSamples(const Engine::AudioClip& clip) {
    if (!clip.IsStreamed()) return clip.samples;
    Engine::WavReader reader(clip.file, *clip.streamed);
    std::vector<std::int16_t> samples;
    // An empty piece marks the end of the file. Each piece is copied before the next is asked for.
    for (auto piece = reader.Next(1 << 16, false); !piece.empty(); piece = reader.Next(1 << 16, false))
        samples.insert(samples.end(), piece.begin(), piece.end());
    return samples;
}

TEST_F(ShippedAssets, NoSoundIsSilentClipsClicksOrCopiesAnother) {
    // Full scale is 32768 for 16-bit samples, and one decibel below it is 32768 × 10^(-1/20),
    // about 29204.
    constexpr int kOneDecibelDown = 29204;
    constexpr int kFaint = 1000;
    // Maps the start of each sound to the address that was first seen with it.
    std::map<std::vector<std::int16_t>, std::string> openings;
    for (const std::string& address : Engine::Assets::List("sounds")) {
        if (!address.starts_with("Sounds/") && !address.starts_with("Voice/")) continue;
        SCOPED_TRACE(address);
        const auto clip = Engine::Assets::Require<Engine::AudioClip>(address);
        const std::vector<std::int16_t> samples = AllSamples(*clip);
        // The smallest and largest of an empty range are undefined, as are its front and back, so
        // the test has to stop here.
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Taken as int because -(-32768) does not fit in 16 bits. With samples from -20000 to
        // 12000 the peak is 20000.
        const int peak = std::max<int>(-lowest, highest);
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(kFaint), testing::Lt(kOneDecibelDown)));

        const bool isMusic = address.starts_with("Sounds/bgm_");
        EXPECT_TRUE(!isMusic || clip->Seconds() >= 30);
        // Music and looped sounds run from their end into their start, so the join matters and not
        // how loud it is there. The WU-03 sound is held to this as well, though its name does not
        // end in "_Loop".
        if (isMusic || address.ends_with("_Loop") || address.ends_with("WU-03")) {
            ExpectSeamless(samples, clip->channels);
        } else {
            // A sound played once has to start and end near silence: with a peak of 10000 its
            // first and last samples must stay below 500.
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), peak / 20);
        }

        // Shorter sounds are taken whole. The comparison is in signed numbers, as the iterator
        // offset is.
        const std::vector opening(samples.begin(),
                                  samples.begin() + std::min<std::ptrdiff_t>(std::ssize(samples), 8000));
        // emplace leaves an entry that is already there, so a copy gets back the earlier sound's
        // address, which differs from its own. The failure then names both.
        EXPECT_EQ(openings.emplace(opening, address).first->second, address);
    }
    EXPECT_FALSE(openings.empty());
}

}  // namespace
}  // namespace Orbisvale::Data::CMS
