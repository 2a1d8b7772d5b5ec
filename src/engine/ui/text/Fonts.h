/// The interface's typeface in its weights. Measuring draws nothing; all measures are in ems. A font may be measured
/// from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

enum class EWeight { Regular, Medium, SemiBold, Bold, Black };

/// One glyph's coverage, rows from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// Of its top left corner, from the pen on the baseline.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    /// A file that cannot be read is logged, and gives a font of blank glyphs.
    Font(FT_LibraryRec_* library, const std::string& path);

    /// A character that the font lacks is shown as its "missing" glyph.
    float Advance(char32_t character) const;
    float Width(std::string_view text) const;
    float Ascent() const { return ascent; }
    /// Positive.
    float Descent() const { return descent; }
    float LineHeight() const { return ascent + descent; }

    /// `shift` moves it right, and `swell` thickens it on every side; both are in pixels.
    GlyphImage Rasterize(char32_t character, float pixelSize, float shift, float swell) const;

private:
    float ReadAdvance(char32_t character) const;

    FT_FaceRec_* face = nullptr;
    float ascent = 1;
    float descent = 0.25f;
    /// Over the advances and the face: pages are laid out on a worker thread.
    mutable std::mutex lock;
    mutable std::unordered_map<char32_t, float> advances;
};

namespace Fonts {

/// Lives for the run.
const Font& Face(EWeight weight = EWeight::Regular, bool italic = false);

}  // namespace Fonts

}  // namespace Engine
