/// A run with one screen canvas of 1920 x 1080, whose units are therefore pixels.
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/ui/Rect.h"
#include "support/engine/UIDriver.h"

class UIFixture {
public:
    /// The screen "Tests/Widgets".
    UIFixture() : root(EngineHarness::Spawn("Tests/Widgets")) {}
    /// A canvas with these members as its children.
    explicit UIFixture(const std::string& children)
        : harness({.assets = {{"templates/Probe.json", R"({"Canvas": {}, "children": {)" + children + "}}"}}}),
          root(EngineHarness::Spawn("Probe")) {}
    ~UIFixture() { EXPECT_THAT(harness.Errors(), testing::IsEmpty()); }

    Engine::Ref<Engine::Node> NodeNamed(std::string_view name) const { return root->FindDescendant(name); }

    template <class T>
    Engine::Ref<T> Get(std::string_view name) const {
        return NodeNamed(name)->GetComponent<T>();
    }

    /// Left, bottom, width and height, to the nearest pixel.
    std::array<int, 4> Place(std::string_view name) const {
        const Engine::Area area = Engine::Rect::Of(NodeNamed(name))->ScreenArea();
        using Engine::RoundToInt;
        return {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x), RoundToInt(area.Size().y)};
    }

    EngineHarness harness;
    UIDriver ui{harness};
    Engine::Ref<Engine::Node> root;
};
