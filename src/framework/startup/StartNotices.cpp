/*
 * Gathers notices in one shared list until `ShowAll` takes them, adds one if the preferences had
 * to be recovered, and shows them in order. A text added after that waits for the next `ShowAll`.
 */
#include "framework/startup/StartNotices.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/Shared.h"
#include "engine/platform/Preferences.h"
#include "framework/ui/UIService.h"

namespace Tovrin::StartNotices {
namespace {

struct Pending {
    std::vector<std::string> texts;
};

std::string Words(const Engine::Preferences::Recovery& recovery) {
    // Stays empty when no file was set aside; otherwise it opens with a space, as it is joined to
    // a finished sentence.
    const std::string where = recovery.setAside.empty()
                                  ? std::string()
                                  : fmt::format(" The damaged file was moved to {}.", recovery.setAside);
    if (recovery.isRestored) {
        return "Your settings and sign-in could not be read, so they were brought back from their last good copy." +
               where;
    }
    return "Your saved progress could not be read, and there was no good copy to bring back: the game starts as if "
           "for the first time." +
           where;
}

}  // namespace

void Add(std::string text) {
    Engine::Shared<Pending>().texts.push_back(std::move(text));
}

Engine::Task<> ShowAll() {
    // Emptied before the first dialog, so the loop runs over its own list and a later call does
    // not repeat these texts.
    std::vector<std::string> texts = std::exchange(Engine::Shared<Pending>().texts, {});
    if (const auto recovery = Engine::Preferences::TakeRecovery()) texts.push_back(Words(*recovery));
    for (std::string& text : texts) {
        co_await UIService::ShowLargeErrorDialog(std::move(text), {}, "Saved Progress", "OK", "saved_progress");
        co_await UIService::AfterDialogs();
    }
}

}  // namespace Tovrin::StartNotices
