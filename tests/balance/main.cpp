/// dawnway-balance: has the autoplayer play missions over many seeds, and prints how they went as a Markdown table.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <span>
#include <thread>
#include <vector>

#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include "balance/Mission.h"

namespace {

using Reports = std::span<const MissionReport>;

// Every combination of stage, hero and weapon becomes a row of `seeds` missions. The stage, hero,
// weapon and seed inside `plan` are overwritten for each mission; the rest of it is used as given.
struct Flags {
    std::vector<int> stages{1, 2, 3};
    std::vector<int> heroes{1};
    std::vector<int> weapons{1};
    std::size_t seeds = 20;
    std::uint64_t firstSeed = 1;
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of one.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    /// What all the missions share.
    MissionPlan plan;
    bool listsSeeds = false;
};

// The body of a child process. `report` lies in memory shared with the parent, so assigning it is
// all it takes to hand the result over. After an exception it stays untouched, with `finished`
// false, and PlayAndPrint counts the mission as failed.
[[noreturn]] void PlayAndExit(const MissionPlan& plan, MissionReport& report) {
    try {
        report = PlayMission(plan);
    } catch (const std::exception& error) {
        fmt::print(stderr, "Seed {}: {}\n", plan.seed, error.what());
    }
    // Leaves without running exit handlers or flushing stdio buffers, both of which the child
    // inherited from the parent. The status is 0 even after an exception, as the parent looks at
    // the report and not at the status.
    _exit(0);
}

/// A process holds one game at a time, so each mission gets its own.
std::vector<MissionReport> PlaySeeds(MissionPlan plan, const Flags& flags) {
    const std::size_t size = flags.seeds * sizeof(MissionReport);
    // Shared, so that the children's writes reach the parent, and zero-filled by the system, so a
    // report nobody writes reads as unfinished. The reports must stay free of pointers, strings
    // and vectors: those would refer to the child's own heap.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("There is no memory for the reports");
    const std::span shared(static_cast<MissionReport*>(memory), flags.seeds);

    for (std::size_t index = 0; index < flags.seeds; ++index) {
        // The first `jobs` children start at once; after that each start waits for some child to
        // end. With 8 jobs, the mission at index 8 starts when any of the first eight is over.
        if (index >= flags.jobs) wait(nullptr);
        plan.seed = flags.firstSeed + index;
        // Only the child sees 0 here, and it never returns to the loop, because PlayAndExit ends
        // the process.
        if (fork() == 0) PlayAndExit(plan, shared[index]);
    }
    while (wait(nullptr) > 0) continue;

    // Copied out before the mapping goes, since `shared` dangles after munmap.
    std::vector<MissionReport> reports(shared.begin(), shared.end());
    munmap(memory, size);
    return reports;
}

/// "median (least-most)" over the missions in which it happened, and their number unless that is all of them.
template <class Figure>
std::string Spread(Reports reports, Figure figure) {
    std::vector<float> values;
    for (const MissionReport& report : reports) {
        // Zero and below mean that it did not happen. That covers differences too: a boss met at
        // 250 and never killed gives 0 - 250, which is left out.
        if (const auto value = static_cast<float>(std::invoke(figure, report)); value > 0) values.push_back(value);
    }
    if (values.empty()) return "-";
    if (reports.size() == 1) return fmt::format("{:.0f}", values.front());
    std::ranges::sort(values);
    // With an even number of values the median is the upper of the middle two: 10, 20, 30 and 40
    // give "30 (10-40)", followed by " in 4" if there were more than four missions.
    return fmt::format("{:.0f} ({:.0f}-{:.0f}){}", values[values.size() / 2], values.front(), values.back(),
                       values.size() < reports.size() ? fmt::format(" in {}", values.size()) : "");
}

/// For each phase, `scale` times the amount per second.
std::string ByPhase(Reports reports, float MissionReport::Phase::* amount, float scale) {
    std::vector<std::string> cells;
    for (std::size_t phase = 0; phase < MissionReport::kPhases; ++phase) {
        // Amounts and seconds are summed over all missions before dividing, so a mission that
        // spent longer in the phase weighs more. A phase that none of them reached shows as "-".
        float total = 0;
        float seconds = 0;
        for (const MissionReport& report : reports) {
            total += report.phases[phase].*amount;
            seconds += report.phases[phase].seconds;
        }
        cells.push_back(seconds > 0 ? fmt::format("{:.0f}", scale * total / seconds) : "-");
    }
    return fmt::format("{}", fmt::join(cells, " "));
}

void PrintHeading() {
    // The order and number must match the cells in PrintRow.
    const std::vector<std::string_view> columns{
        "Mission",    "Wins",  "Lost at", "First level-up", "Third key",     "Slots full",
        "Boss fight", "Level", "Core",    "Enemies alive",  "Damage, %/min", "Least health in a win, %"};
    fmt::print("| {} |\n|{}|\n", fmt::join(columns, " | "),
               fmt::join(std::vector<std::string_view>(columns.size(), "---"), "|"));
}

void PrintRow(const std::string& name, Reports reports) {
    using Report = MissionReport;
    // Met but never killed. A mission that timed out during the boss fight counts here as well.
    const auto lostToBoss = std::ranges::count_if(reports, [](auto& r) { return r.bossMet > 0 && r.bossKilled == 0; });
    // The lambdas return 0 for missions that a column should skip, and Spread drops them: wins
    // from "Lost at", losses from the least health. Damage is a share of full health per second,
    // so 100 * 60 makes it percent per minute: 0.5 lost over 120 s shows as 25.
    const std::vector<std::string> cells{
        name,
        fmt::format("{}/{}", std::ranges::count_if(reports, &Report::won), reports.size()),
        Spread(reports, [](const Report& r) { return r.won ? 0 : r.ended; }) +
            (lostToBoss > 0 ? fmt::format(", {} to the boss", lostToBoss) : ""),
        Spread(reports, &Report::firstLevelUp),
        Spread(reports, &Report::thirdKey),
        Spread(reports, &Report::allSlotsFilled),
        Spread(reports, [](const Report& r) { return r.bossKilled - r.bossMet; }),
        Spread(reports, &Report::level),
        Spread(reports, &Report::core),
        ByPhase(reports, &Report::Phase::enemySeconds, 1),
        ByPhase(reports, &Report::Phase::damageTaken, 100 * 60),
        Spread(reports, [](const Report& r) { return r.won ? 100 * r.lowestHealth : 0; })};
    fmt::print("| {} |\n", fmt::join(cells, " | "));
    // Shows the row at once, and leaves the buffer empty before the next row's children are forked
    // with a copy of it.
    std::fflush(stdout);
}

/// False when a mission crashed or logged an error.
bool PlayAndPrint(const MissionPlan& plan, const Flags& flags) {
    const std::vector<MissionReport> reports = PlaySeeds(plan, flags);
    PrintRow(fmt::format("M{:02} H{:02} W{:02}", plan.stage, plan.hero, plan.weapon), reports);
    bool isSound = true;
    for (std::size_t index = 0; index < reports.size(); ++index) {
        const std::string name = fmt::format("seed {}", flags.firstSeed + index);
        // With a single report Spread prints the bare value, without a range.
        if (flags.listsSeeds) PrintRow(name, Reports(reports).subspan(index, 1));
        if (reports[index].finished && reports[index].errors == 0) continue;
        fmt::print(stderr, "The mission of {} did not finish, or logged an error; DAWNWAY_LOG=1 shows why\n", name);
        isSound = false;
    }
    return isSound;
}

}  // namespace

int main(int argc, char** argv) try {
    Flags flags;
    CLI::App app("Plays missions over many seeds and prints how they went.", "dawnway-balance");
    // Options take these defaults when they are added, so this comes before the first of them. The
    // delimiter allows `--stages 1,3`.
    app.option_defaults()->delimiter(',')->always_capture_default();
    app.add_option("--stages", flags.stages, "Counted from 1, as are heroes and weapons");
    app.add_option("--heroes", flags.heroes);
    app.add_option("--weapons", flags.weapons);
    // Zero seeds would ask mmap for an empty mapping, which it refuses.
    app.add_option("--seeds", flags.seeds, "Missions in each row")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", flags.firstSeed);
    app.add_option("--jobs", flags.jobs, "Missions played at once")->check(CLI::PositiveNumber);
    app.add_option("--difficulty", flags.plan.difficulty);
    app.add_flag("--endless", flags.plan.isEndless);
    app.add_flag("--still", flags.plan.standsStill, "The hero never walks");
    app.add_flag("--each", flags.listsSeeds, "A row for each seed too");
    CLI11_PARSE(app, argc, argv);

    PrintHeading();
    // Otherwise each child of the first row would start with the heading still in its copy of the
    // buffer.
    std::fflush(stdout);
    bool isSound = true;
    for (const int stage : flags.stages) {
        for (const int hero : flags.heroes) {
            for (const int weapon : flags.weapons) {
                MissionPlan plan = flags.plan;
                plan.stage = stage;
                plan.hero = hero;
                plan.weapon = weapon;
                // `&=` always evaluates its right side, so the remaining rows are still played
                // after a failure; `&&` would skip them.
                isSound &= PlayAndPrint(plan, flags);
            }
        }
    }
    return isSound ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "dawnway-balance: {}\n", error.what());
    return 1;
}
