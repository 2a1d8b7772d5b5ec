/*
 * Keeps the tables of commands and state reporters, and runs one line of input at a time. The
 * DRIVE_COMMAND and DRIVE_STATE macros fill the tables during static initialization; Run then
 * splits a line, finds its command, checks the number of words and turns any standard exception
 * into a failed answer.
 */
#include "support/game/drive/DriveSession.h"

#include <algorithm>
#include <map>

#include "engine/core/Text.h"

namespace {

struct Entry {
    std::string usage;
    DriveSession::Command run;
    std::size_t fewestWords = 0;
    std::size_t mostWords = 0;
};

// Both tables are filled before `main`, and never change after.

std::map<std::string, Entry>& Commands() {
    // Made on the first call, so that a file's registration works in whatever order the files are
    // initialized.
    static std::map<std::string, Entry> commands;
    return commands;
}

std::vector<DriveSession::StateReporter>& StateReporters() {
    static std::vector<DriveSession::StateReporter> reporters;
    return reporters;
}

}  // namespace

bool DriveSession::AddCommand(std::string_view usage, Command command) {
    const std::vector<std::string> words = Engine::Text::Split(usage, ' ');
    const auto isRequired = [](const std::string& word) { return !word.starts_with('['); };
    // "reply METHOD ROUTE STATUS BODY [DELAY]" requires 4 words and allows 5; "type TEXT..."
    // requires 1 and has no upper limit.
    const std::size_t required = std::count_if(words.begin() + 1, words.end(), isRequired);
    const std::size_t most = usage.ends_with("...") ? SIZE_MAX : words.size() - 1;
    // Only the first word is the key, so "grant all" is found as "grant". A second command of the
    // same name is not added, and yields false.
    return Commands().emplace(words.front(), Entry{std::string(usage), command, required, most}).second;
}

bool DriveSession::AddState(StateReporter reporter) {
    StateReporters().push_back(reporter);
    return true;
}

std::string DriveSession::Usage() {
    std::string usage;
    for (const auto& [name, entry] : Commands()) usage += "  " + entry.usage + "\n";
    return usage;
}

DriveAnswer DriveSession::Run(std::string_view line) {
    try {
        // Inside the try, because splitting a malformed line throws too.
        const DriveWords words(line);
        const auto found = Commands().find(words.Command());
        if (found == Commands().end()) throw std::runtime_error("Unknown command \"" + words.Command() + "\"");
        const Entry& entry = found->second;
        if (words.Count() < entry.fewestWords || words.Count() > entry.mostWords) {
            throw std::runtime_error("Usage: " + entry.usage);
        }
        DriveAnswer answer{{"ok", true}};
        entry.run(*this, words, answer);
        return answer;
    } catch (const std::exception& error) {
        // Stays set for the rest of the session, whatever succeeds later.
        anyFailed = true;
        return {{"ok", false}, {"error", error.what()}};
    }
}

void DriveSession::ReportState(DriveAnswer& state) {
    for (const StateReporter report : StateReporters()) report(state);
}
