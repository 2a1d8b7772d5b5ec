/// The pixels that the pictures of one model or one page may come to together, so that a small file cannot name a
/// great many large pictures. A picture is counted once however often it is named.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/render/PictureFile.h"

namespace Engine {

class Texture;

class PictureBudget {
public:
    /// Two of the largest pictures.
    static constexpr long long kMostPixels = 2 * PictureFile::kMostPixels;

    /// `owners` is for the reason: "a model's".
    explicit PictureBudget(std::string owners) : owners(std::move(owners)) {}

    /// Why the picture is refused, when it would take the pictures past the budget: "past the 134217728 pixels that
    /// a model's pictures may have together". It logs nothing, so that a model may be read on another thread.
    std::optional<std::string> Charge(const std::shared_ptr<const Texture>& texture);

private:
    std::string owners;
    long long spent = 0;
    /// Held, so that a file named again is the same texture.
    std::unordered_set<std::shared_ptr<const Texture>> counted;
    std::unordered_set<std::shared_ptr<const Texture>> refused;
};

}  // namespace Engine
