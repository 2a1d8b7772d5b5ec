/*
 * Bakes an emblem and a vista and samples single places, each chosen so that one feature alone
 * decides its colour. Places are given in hundredths of the picture, so the checks do not depend
 * on its size in pixels.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <array>

#include "Kitchen.h"

namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

class Picture : public Kitchen {
protected:
    /// Red, green and blue at a place given in hundredths of the picture.
    std::array<int, 3> ColourAt(const std::string& file, int x, int y) const {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
            IMG_Load((folder / "baked/images" / file).c_str()), &SDL_FreeSurface);
        // Throwing fails the test with the loader's reason before a null image is read.
        if (!image) throw std::runtime_error(IMG_GetError());
        // The row is found before it is multiplied by the pitch, which may include padding. In a
        // picture 200 wide, x = 83 is column 166.
        const uint8_t* pixel = static_cast<const uint8_t*>(image->pixels) +
                               ptrdiff_t{image->h} * y / 100 * image->pitch +
                               ptrdiff_t{image->w} * x / 100 * image->format->BytesPerPixel;
        return {pixel[0], pixel[1], pixel[2]};
    }
};

TEST_F(Picture, AnEmblemDrawsItsGlyphOutlinedOnABadgeInTheGlyphsTint) {
    // The badge names a tint that it does not define; the glyph's palette supplies it when the
    // icon includes both.
    Write("shared/badge", R"({"type": "emblem", "shapes": [{"circle": [0, 0, 50], "fill": "tint"}]})");
    Write("shared/glyph", R"({"palette": {"tint": "#204080"}, "outline": ["#FF0000", 6],
        "shapes": [{"circle": [0, 0, 5], "at": [25, -20], "mirror": true, "fill": "#FFFFFF"}]})");
    Write("images/Icon", R"({"include": ["badge", "glyph"]})");
    ASSERT_THAT(BakeAll().errors, testing::IsEmpty());

    EXPECT_THAT(ColourAt("Icon.svg", 50, 50), ElementsAre(0x20, 0x40, 0x80));
    // An emblem's origin is its middle and it spans 100, so (25, -20) is at 75, 30. This is the
    // mirrored copy, at 25, 30.
    EXPECT_THAT(ColourAt("Icon.svg", 25, 30), ElementsAre(255, 255, 255));
    // 8 units from the circle's centre: outside its radius of 5 but within the outline.
    EXPECT_THAT(ColourAt("Icon.svg", 83, 30), ElementsAre(255, 0, 0));
}

TEST_F(Picture, AVistaShowsTheNearestFaceItsShadowAndTheSky) {
    // At 90 degrees the view is as wide to each side as it is deep. The red box, 6 away, covers
    // about 42 to 58, and the green one, 10 away, 15 to 85.
    Write("images/View", R"({"type": "vista", "size": [100, 100], "eye": {"at": [0, 0, -10], "turn": 0, "degrees": 90},
        "light": {"from": [-1, 0, -1], "colour": "#C0C0C0"}, "ambient": "#000000", "lamps": [],
        "shadows": {"at": 0, "reach": 100}, "sky": {"colour": "#0000C0"}, "haze": {"start": 100, "depth": 1},
        "scene": {"parts": [{"box": [2, 2, 0.1], "at": [0, 0, -4], "colour": "#FF0000"},
                            {"box": [14, 14, 0.1], "colour": "#00FF00"}]}})");
    ASSERT_THAT(BakeAll().errors, testing::IsEmpty());

    EXPECT_THAT(ColourAt("View.jpg", 50, 50), ElementsAre(Gt(140), Lt(30), Lt(30)));
    EXPECT_THAT(ColourAt("View.jpg", 30, 50), ElementsAre(Lt(30), Gt(140), Lt(30)));
    // Light from the left and front carries the red box's shadow 4 to the right over a depth of 4,
    // to x = 4, which is seen at 70. Without ambient light it is black. The limits are loose
    // because JPEG loses precision.
    EXPECT_THAT(ColourAt("View.jpg", 70, 50), ElementsAre(Lt(30), Lt(30), Lt(30)));
    EXPECT_THAT(ColourAt("View.jpg", 50, 4), ElementsAre(Lt(30), Lt(30), Gt(170)));
}

}  // namespace
