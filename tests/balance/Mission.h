/// One mission played by the autoplayer, and what is worth knowing about it when tuning the content.
#pragma once

#include <array>
#include <cstdint>

struct MissionPlan {
    /// These three count from 1.
    int stage = 1;
    int hero = 1;
    int weapon = 1;
    int difficulty = 1;
    bool isEndless = false;
    std::uint64_t seed = 1;
    /// The hero picks cards and uses its skills, but never walks.
    bool standsStill = false;
};

/// Plain data, since it is handed from process to process. Times are the battle's seconds, and 0 for never.
struct MissionReport {
    static constexpr std::size_t kPhases = 5;

    bool finished = false;
    bool won = false;
    float ended = 0;
    float firstLevelUp = 0;
    float thirdKey = 0;
    float allSlotsFilled = 0;
    float bossMet = 0;
    float bossKilled = 0;
    int level = 0;
    int kills = 0;
    int core = 0;
    int errors = 0;
    /// As a share of the hero's full health.
    float lowestHealth = 1;

    /// Equal parts of the time limit. The boss fight is left out.
    struct Phase {
        float seconds = 0;
        float enemySeconds = 0;
        /// As a share of the hero's full health.
        float damageTaken = 0;
    };
    std::array<Phase, kPhases> phases;
};

MissionReport PlayMission(const MissionPlan& plan);
