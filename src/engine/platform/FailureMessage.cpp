/*
 * Shows an error box through SDL, after breaking the text into lines short enough for it.
 */
#include "engine/platform/FailureMessage.h"

#include <SDL.h>

#include <sstream>

namespace Engine {
namespace {

/// The plainest message boxes do not wrap their text.
constexpr std::size_t kLineLength = 72;

std::string Wrapped(const std::string& text) {
    std::string wrapped;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::size_t lineLength = 0;
        for (std::string word; words >> word;) {
            // The 1 is the space before the word: after 68 characters a word of 3 still fits, at
            // 72, while one of 4 would make 73 and starts a new line. A word longer than the limit
            // is left whole on its own line.
            if (lineLength > 0 && lineLength + 1 + word.size() > kLineLength) {
                wrapped += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                wrapped += ' ';
                ++lineLength;
            }
            wrapped += word;
            lineLength += word.size();
        }
        wrapped += '\n';
    }
    return wrapped;
}

}  // namespace

bool ShowFailureMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr) == 0;
}

}  // namespace Engine
