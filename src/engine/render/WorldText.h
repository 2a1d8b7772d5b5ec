/// One line of text in the world, centred on its node and read along the node's +Z. The material gives its colour and
/// its outline's. It is drawn literally, and over everything.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace Engine {

class WorldText : public Renderer {
public:
    static void Describe(Fields<WorldText>& fields);

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void Submit(CameraPass& pass) override;

private:
    std::string text;
    /// The font's size, in units.
    float size = 1;
    bool faceCamera = false;
};

}  // namespace Engine
