/// The pixels that the pictures of one model or one page may come to together, so that a small file cannot name a
/// great many large pictures. A picture is counted once however often it is named.
#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "engine/render/PictureFile.h"

namespace Engine {

class Texture;

class PictureBudget {
public:
    /// Two of the largest pictures.
    static constexpr long long kMostPixels = 2 * PictureFile::kMostPixels;

    /// `owner` is for the log: "the model \"Enemies/E01\"".
    explicit PictureBudget(std::string owner) : owner(std::move(owner)) {}

    /// False, with the reason in the log the first time, when the picture would take the pictures past the budget.
    bool Admit(const std::shared_ptr<const Texture>& texture);

private:
    std::string owner;
    long long spent = 0;
    /// Held, so that a file named again is the same texture.
    std::unordered_set<std::shared_ptr<const Texture>> counted;
    std::unordered_set<std::shared_ptr<const Texture>> refused;
};

}  // namespace Engine
