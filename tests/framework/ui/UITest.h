/// The framework in a scene that has nothing but the main canvas, and a player's hands.
#pragma once

#include "engine/ui/Rect.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/UIButtonBase.h"
#include "support/engine/UIDriver.h"

class UITest : public FrameworkTest {
protected:
    explicit UITest(Files files = {}) : FrameworkTest(std::move(files)) {
        LoadScene("Views");
        screenRoot = Engine::Scenes::Find("MainUI/ScreenRoot");
    }

    /// Well clear of any window.
    Engine::Ref<Tovrin::UIButtonBase> AddCornerButton(std::function<void()> onClick) {
        const auto button = SpawnAs<Tovrin::UIButtonBase>("Common/BackButton", screenRoot);
        button->Initialize("", std::move(onClick));
        return button;
    }

    static Engine::Vector2 CenterOf(const Engine::Component* control) {
        return Engine::Rect::Of(control->GetNode())->ScreenArea().Center();
    }

    /// Where it lies, whether or not something covers it.
    void TapOver(const Engine::Component* control) { player.TapAt(CenterOf(control)); }

    UIDriver player{*this};
    Engine::Ref<Engine::Node> screenRoot;
};
