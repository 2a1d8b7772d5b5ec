/*
 * Turns a layered recipe into the text of an SVG drawing. Palettes and sizes are gathered from the
 * layers first. Then each layer's nested groups and glyphs are flattened into a plain list of
 * figures, each carrying its whole chain of transforms as text. Drawing a figure may also add a
 * gradient definition to a shared string, so the document is put together only after the last
 * figure is drawn.
 */
#include "bake/picture/Emblem.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/core/Colour.h"

namespace Bake {
namespace {

// Groups count towards this as well as glyphs, since both go one level down in ReadShapes.
constexpr int kDeepestShape = 8;
// Sets only the stated width and height; coordinates stay in units. 100 units become 160 pixels.
constexpr float kPixelsPerUnit = 1.6f;
/// A layer's outline is this much thicker below, which lifts it off what lies beneath.
constexpr float kOutlineDrop = 0.6f;

/// A path or a circle in its final place.
struct Figure {
    // The tag's name with its geometry, still without brackets, paint or transform.
    std::string element;
    // SVG applies the rightmost entry first, so the transforms of outer groups go in front.
    std::string transform;
    std::optional<Value> fill;
    std::optional<Value> stroke;
    float width = 0;
};
using Figures = std::vector<Figure>;

// Leaves out the opacity, which Paint writes as an attribute of its own.
std::string Hex(Colour colour) {
    const auto byte = [&](int channel) { return std::lround(ToEncoded(colour[channel]) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(0), byte(1), byte(2));
}

Figure ReadFigure(const Value& shape) {
    Figure figure{.fill = shape.Find("fill"), .stroke = shape.Find("stroke"), .width = shape.Number("width", 0)};
    // A circle takes precedence: a path beside it isn't read.
    if (const auto circle = shape.Find("circle")) {
        const auto numbers = circle->Numbers(3, 3);
        figure.element = fmt::format(R"(circle cx="{}" cy="{}" r="{}")", numbers[0], numbers[1], numbers[2]);
    } else {
        const std::string path = shape["path"].Text();
        // The text goes into a quoted attribute as it is, so quotes and angle brackets must not
        // get through. Commas are turned down too; numbers are parted by spaces. The order of
        // commands isn't checked.
        if (!path.starts_with('M') || path.find_first_not_of("MLHVCSQTAZmlhvcsqtaz0123456789.- ") != path.npos) {
            shape["path"].Fail("expected SVG path data");
        }
        figure.element = fmt::format(R"(path d="{}")", path);
    }
    if (!figure.fill && !figure.stroke) shape.Fail("the shape has neither fill nor stroke");
    return figure;
}

/// One transform for each copy that the shape asks for.
std::vector<std::string> ReadPlaces(const Value& shape) {
    const auto at = shape.Find("at") ? shape["at"].Numbers(2, 2) : std::vector<float>{0, 0};
    // Read from the right: the shape is scaled, then turned, then moved. The trailing space lets
    // the transforms of nested shapes be joined directly.
    const std::string own = fmt::format("translate({} {}) rotate({}) scale({}) ", at[0], at[1], shape.Number("turn", 0),
                                        shape.Number("scale", 1));
    const int around = shape.Integer("around", 1, 1, 64);
    std::vector<std::string> places;
    for (int copy = 0; copy < around; ++copy) {
        // Turns the shape about the origin after it has been moved, so `at` sets the radius of the
        // ring. With 4 around, the copies stand at 0, 90, 180 and 270 degrees.
        const std::string place = copy == 0 ? own : fmt::format("rotate({}) {}", 360.0 * copy / around, own);
        places.push_back(place);
        // Flips the placed copy from left to right about the origin, so 4 around with a mirror
        // gives 8 places.
        if (shape.Flag("mirror", false)) places.push_back("scale(-1 1) " + place);
    }
    return places;
}

// Meant for a single call of ToSvg, because the gradients gather in the object and a second call
// would add them again.
class Emblem {
public:
    Emblem(const Value& recipe, RecipeBook& book) : book(book), layers(book.Layers(recipe)) {
        // Goes through all layers before anything is drawn, so shapes can use colours from a later
        // layer. The last size given wins.
        for (const Value& layer : layers) {
            layer.Allow({"type", "about", "include", "size", "palette", "outline", "shapes"});
            if (const auto colours = layer.Find("palette")) palette.Add(*colours);
            if (const auto given = layer.Find("size")) size = given->Numbers(2, 2);
        }
    }

    std::string ToSvg() {
        std::string body;
        for (const Value& layer : layers) {
            const auto shapes = layer.Find("shapes");
            if (!shapes) continue;
            const Figures figures = ReadShapes(*shapes, 0);
            // The outlines of the whole layer go down first, so none of them covers a neighbouring
            // figure of the same layer.
            if (const auto outline = layer.Find("outline")) body += DrawOutline(figures, *outline);
            for (const Figure& figure : figures) body += Draw(figure);
        }
        // The outer group moves the origin to the middle of the picture, which is the point that
        // `around` and `mirror` work about.
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">)"
                           "\n<defs>\n{}</defs>\n"
                           R"svg(<g transform="translate({} {})" stroke-linecap="round" stroke-linejoin="round">)svg"
                           "\n{}</g>\n</svg>\n",
                           std::round(size[0] * kPixelsPerUnit), std::round(size[1] * kPixelsPerUnit), size[0], size[1],
                           gradients, size[0] / 2, size[1] / 2, body);
    }

private:
    Figures ReadShapes(const Value& shapes, int depth) {
        if (depth > kDeepestShape) shapes.Fail("glyphs use each other in a circle");
        Figures figures;
        for (const Value& shape : shapes.Items()) {
            shape.Allow({"name", "path", "circle", "group", "use", "fill", "stroke", "width", "at", "turn", "scale",
                         "around", "mirror"});
            // Read once, then copied for each place.
            const Figures body = ReadBody(shape, depth);
            for (const std::string& place : ReadPlaces(shape)) {
                for (const Figure& figure : body) figures.emplace_back(figure).transform.insert(0, place);
            }
        }
        return figures;
    }

    Figures ReadBody(const Value& shape, int depth) {
        if (const auto group = shape.Find("group")) return ReadShapes(*group, depth + 1);
        if (const auto other = shape.Find("use"))
            return ReadShapes(book.Follow(*other, "shared/")["shapes"], depth + 1);
        return {ReadFigure(shape)};
    }

    std::string DrawOutline(const Figures& figures, const Value& outline) {
        const auto settings = outline.Items(2);
        const float reach = settings[1].Number();
        std::string text;
        for (const Figure& figure : figures) {
            Figure thick = figure;
            // A shape without a fill stays hollow, so the outline of a ring doesn't close its
            // middle.
            if (thick.fill) thick.fill = settings[0];
            thick.stroke = settings[0];
            // A stroke lies half on each side of its path, so it takes twice the reach: a width of
            // 2 with a reach of 3 becomes 8.
            thick.width += 2 * reach;
            text += Draw(thick);
            // Placed in front of the other transforms, so the copy drops straight down however the
            // figure is turned. A reach of 3 drops it by 1.8.
            thick.transform.insert(0, fmt::format("translate(0 {}) ", reach * kOutlineDrop));
            text += Draw(thick);
        }
        return text;
    }

    std::string Draw(const Figure& figure) {
        // Painted in separate steps so that the fill's gradient is numbered before the stroke's.
        const std::string fill = Paint("fill", figure.fill);
        const std::string stroke = Paint("stroke", figure.stroke);
        return fmt::format("<{} transform=\"{}\" {} {} stroke-width=\"{}\"/>\n", figure.element, figure.transform, fill,
                           stroke, figure.width);
    }

    std::string Paint(std::string_view attribute, const std::optional<Value>& colours) {
        // Has to be written out, because SVG fills a shape with black when nothing is said.
        if (!colours) return fmt::format(R"({}="none")", attribute);
        const std::vector<Colour> stops = palette.ReadGradient(*colours).stops;
        // A single colour needs no gradient, and would make the stop offsets below divide by 0.
        if (stops.size() == 1)
            return fmt::format(R"({0}="{1}" {0}-opacity="{2:.3}")", attribute, Hex(stops[0]), stops[0].a);

        gradients += fmt::format(R"(<linearGradient id="g{}" x1="0%" y1="0%" x2="0%" y2="100%">)", ++gradientCount);
        for (size_t i = 0; i < stops.size(); ++i) {
            // Whole percentages, rounded down: four stops fall at 0, 33, 66 and 100.
            gradients += fmt::format(R"(<stop offset="{}%" stop-color="{}" stop-opacity="{:.3}"/>)",
                                     100 * i / (stops.size() - 1), Hex(stops[i]), stops[i].a);
        }
        gradients += "</linearGradient>\n";
        return fmt::format(R"svg({}="url(#g{})")svg", attribute, gradientCount);
    }

    RecipeBook& book;
    std::vector<Value> layers;
    Palette palette;
    std::vector<float> size{100, 100};
    std::string gradients;
    int gradientCount = 0;
};

}  // namespace

std::string BakeEmblem(const Value& recipe, RecipeBook& book) {
    return Emblem(recipe, book).ToSvg();
}

}  // namespace Bake
