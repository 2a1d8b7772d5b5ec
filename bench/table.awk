# The aims, and where each one's figure comes from. Reads the JSON of dawnway-bench, which has one value on each line.

{
    gsub(/[",]/, "")
    key = substr($1, 1, length($1) - 1)
    if (key == "name") {
        name = $2
        sub(/\/(iterations:|process_time|real_time|manual_time).*/, "", name)
    }
    found[name, key] = $2
}

# A figure that is missing is said on the error output, and its row says so instead of a number: the rest of the table
# is still printed, and the run fails at the end. 1 stands in for it, so that a ratio of it is no division by zero.
function figure(name, key) {
    if ((name, key) in found && !((name, "error_occurred") in found)) return found[name, key] + 0
    print "No figure for " key " of " name > "/dev/stderr"
    missing = missingInRow = 1
    return 1
}

function cpu(name) { return figure(name, "cpu_time") }

# For a case that keeps its own time, this is the time that it reports.
function wall(name) { return figure(name, "real_time") }

# `aim` is "≤ N", "≥ N" or empty.
function row(what, name, aim, value, unit,    part, missed) {
    if (missingInRow) {
        missingInRow = 0
        printf "| %s | `%s` | %s | no figure |\n", what, name, aim == "" ? "" : aim unit
        return
    }
    if (split(aim, part, " ")) {
        missed = part[1] == "≤" ? value > part[2] + 0 : value < part[2] + 0
        aim = aim unit
    }
    value = sprintf(value >= 100 || value == int(value) ? "%.0f" : value >= 10 ? "%.1f" : "%.2f", value)
    printf "| %s | `%s` | %s | %s%s%s |\n", what, name, aim, value, unit, missed ? " **missed**" : ""
}

function cpuRow(what, name, aim, unit) { row(what, name, aim, cpu(name), unit) }
function wallRow(what, name, aim, unit) { row(what, name, aim, wall(name), unit) }
function counterRow(what, name, key, aim, unit) { row(what, name, aim, figure(name, key), unit) }
function section(title) { printf "| **%s** | | | |\n", title }

END {
    print "| What | Case | Aim | Figure |"
    print "|---|---|--:|--:|"

    section("The whole game")
    counterRow("A mission on stage 1 without drawing, against real time", "Mission/1", "speed", "≥ 100", "×")
    counterRow("Its frames, 99.9th percentile", "Mission/1", "p999_ms", "≤ 4", " ms")
    counterRow("The same on stage 3", "Mission/3", "p999_ms", "≤ 4", " ms")
    counterRow("The worst frame there", "Mission/3", "worst_ms", "", " ms")
    counterRow("A late fight, drawn: median (wall)", "Frame720p", "median_ms", "≤ 25", " ms")
    counterRow("Its draw calls, at most", "Frame720p", "draws", "≤ 150", "")
    counterRow("The main thread's worst picture in a mission", "FirstUses", "worst_ms", "≤ 44", " ms")
    cpuRow("Deploy to the first step and its picture, all threads", "FirstDeploy", "≤ 1000", " ms")
    counterRow("Peak memory with a window", "TwentyBattles", "peak_mb", "≤ 400", " MB")
    counterRow("Its growth from the 5th battle to the 20th", "TwentyBattles", "growth_percent", "≤ 5", " %")
    counterRow("The home screen, drawn: median (wall)", "Menu720p/Home", "median_ms", "", " ms")
    counterRow("The world map", "Menu720p/WorldMap", "median_ms", "", " ms")
    counterRow("The roster", "Menu720p/Roster", "median_ms", "", " ms")
    counterRow("The settings, over the home screen", "Menu720p/Settings", "median_ms", "", " ms")

    section("Files read beside the home screen")
    split("Png Webp Jpeg LongPage BacktrackingPage", cases, " ")
    split("An 8192 × 8192 PNG of zeros|A lossless 8192 × 8192 WebP|An 8192 × 8192 JPEG of 2,000 scans|" \
          "A page of 1 MB|A page whose selector backtracks over 95 nested blocks", files, "|")
    for (i = 1; i <= 5; ++i) {
        name = "FramesBesideDecoding/" cases[i]
        row(files[i] ": the worst frame beside it, less 5 ms, against the worst beside nothing (wall)", name, "≤ 2",
            (figure(name, "worst_ms") - 5) / figure(name, "idle_worst_ms"), "×")
    }
    counterRow("The worst frame beside nothing (wall)", "FramesBesideDecoding/Png", "idle_worst_ms", "", " ms")

    section("The battle's step")
    row("500 enemies, against 500 bare sweeps", "BattleStep/500", "≤ 4",
        wall("BattleStep/500") / cpu("BareSweep/500"), "×")
    row("500 enemies, against 100", "BattleStep/500", "≤ 7", wall("BattleStep/500") / wall("BattleStep/100"), "×")
    wallRow("20 enemies under eight skills at their top level", "BattleStepWithSkills/20", "≤ 500", " µs")
    counterRow("Allocations in steps that only move characters", "BattleWalk", "allocations", "≤ 0", "")

    section("Physics and navigation")
    split("20 100 500", crowds, " ")
    for (i = 1; i <= 3; ++i) {
        name = "ControllerCrowd/" crowds[i]
        row("A crowd of " crowds[i] ", against bare sweeps", name, "≤ 3", cpu(name) / cpu("BareSweep/" crowds[i]), "×")
    }
    counterRow("Allocations in its moves", "ControllerCrowd/500", "allocations", "≤ 0", "")
    counterRow("Allocations in queries", "Queries", "allocations", "≤ 0", "")
    row("What 1,000 resting triggers add to a step", "RestingTriggers", "≤ 100",
        cpu("RestingTriggers/1000") - cpu("RestingTriggers/0"), " µs")
    cpuRow("Scanning 400 × 450 cells with 300 obstacles", "GridScan", "≤ 100", " ms")
    cpuRow("20 paths of 40 units", "TwentyPaths", "≤ 3", " ms")

    section("Scene, interface and drawing")
    row("A frame with 10,000 inactive nodes, against an empty one", "FrameWithInactiveNodes", "≤ 2",
        cpu("FrameWithInactiveNodes/10000") / cpu("FrameWithInactiveNodes/0"), "×")
    cpuRow("A frame of 1,000 components with a task and a tween each", "TasksAndTweens/1000", "≤ 200", " µs")
    cpuRow("Instantiating and destroying 20 nodes", "InstantiateTwentyNodes", "≤ 30", " µs")
    counterRow("Draw calls for 300 interface elements", "UIPaint", "drawCalls", "≤ 20", "")
    counterRow("Layouts in a frame in which nothing changed", "UIFrame/0", "layouts", "≤ 0", "")
    wallRow("30 skinned characters and 500 particles, drawn (wall)", "BattleFrame/1280", "≤ 33", " ms")

    section("Services")
    cpuRow("Tracking an event with a full queue", "AnalyticsTrackWithAFullQueue", "≤ 20", " µs")
    wallRow("The local server's first start (wall)", "ServerStart/FirstRun", "≤ 200", " ms")
    row("A 480 KB list in a request's body, against a 48 KB one (wall)", "ServerListBody/480", "≤ 12",
        wall("ServerListBody/480") / wall("ServerListBody/48"), "×")
    beside = "ServerSettingsBesideAListBody"
    row("Another caller's settings while it is read, beyond an idle server's: at worst (wall)", beside, "≤ 5",
        figure(beside, "beside_worst_ms") - figure(beside, "idle_ms"), " ms")
    row("The same, 99th percentile against 99th (wall)", beside, "",
        figure(beside, "beside_p99_ms") - figure(beside, "idle_p99_ms"), " ms")
    held = "ServerSettingsBesideHeldConnections"
    row("Settings beside 200 idle and 50 trickling connections, beyond an idle server's: 99th percentile (wall)", held,
        "≤ 5", figure(held, "beside_p99_ms") - figure(held, "idle_ms"), " ms")
    row("The same, median against median (wall)", held, "", figure(held, "beside_ms") - figure(held, "idle_ms"), " ms")
    row("The same, at worst (wall)", held, "", figure(held, "beside_worst_ms") - figure(held, "idle_ms"), " ms")
    linger = "ServerSettingsBesideLingeringCallers"
    row("Settings beside 300 callers a second that linger, beyond an idle server's: 99th percentile against 99th (wall)",
        linger, "≤ 5", figure(linger, "beside_p99_ms") - figure(linger, "idle_p99_ms"), " ms")
    bulk = "ServerSettingsBesideAnalytics"
    row("Settings beside 12 callers of the largest analytics batches, the same (wall)", bulk, "≤ 5",
        figure(bulk, "beside_p99_ms") - figure(bulk, "idle_p99_ms"), " ms")
    if (missing) exit 1
}
