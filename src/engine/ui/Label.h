/// Text in a rectangle. It wraps, lets the pointer through, and starts in the theme's "body" style.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

class Label : public Graphic {
public:
    Label();

    static void Describe(Fields<Label>& fields);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// What the player reads: without tags, and in capitals if it is shown so.
    std::string ShownText() const;

    float FontSize() const { return size; }
    void SetFontSize(float value);
    /// Takes the largest size between the two at which the text fits.
    void SetAutoSize(float smallest, float largest);
    EWeight Weight() const { return weight; }
    void SetWeight(EWeight value);
    void SetUppercase(bool value);
    /// Off for text that a player or a server wrote, so that it is drawn literally.
    void SetRich(bool value);
    void SetWrap(bool value);
    /// In hundredths of the size.
    float CharacterSpacing() const { return spacing; }
    void SetCharacterSpacing(float value);
    /// As fractions from the bottom left: {0.5, 0.5} is centred.
    void SetAlignment(Vector2 value);

    /// Its lines and glyphs, as they are in the rectangle now.
    const TextLayout& GetLayout();
    /// Where that layout's origin lies in the node's own space.
    Vector2 LayoutOrigin();

    float NaturalWidth() override;
    float NaturalHeight(float width) override;
    void Paint(const PaintContext& context, const Area& area) override;

    Color outline = kClear;
    float outlineWidth = 2;

private:
    void ReadStyle(const JsonInput& in);
    template <class T>
    void Change(T& field, T value);
    TextStyle StyleAt(float fontSize) const;
    float FittingSize(Vector2 room) const;
    const TextLayout& LayoutIn(Vector2 room);
    Vector2 OriginIn(const Area& area);

    std::string text;
    float size = 0;
    /// Above 0, the text shrinks as far as this to fit.
    float minSize = 0;
    EWeight weight = EWeight::Regular;
    bool italic = false;
    bool uppercase = false;
    bool rich = true;
    bool wrap = true;
    bool ellipsis = false;
    float spacing = 0;
    float lineSpacing = 1;
    Alignment align{{0, 0.5f}};

    TextLayout layout;
    std::optional<Vector2> layoutRoom;
};

}  // namespace Engine
