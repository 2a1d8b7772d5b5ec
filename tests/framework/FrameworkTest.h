/// A bare engine with the service locator started, which is all that most of the framework needs.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Registration.h"
#include "engine/scene/Scenes.h"
#include "framework/services/ServiceLocator.h"
#include "support/engine/EngineHarness.h"

class FrameworkTest : public testing::Test, public EngineHarness {
protected:
    using Files = decltype(HarnessOptions::assets);

    // The base starts the engine with the files before the body runs, so the locator is
    // initialised on a running engine.
    explicit FrameworkTest(Files files = {}) : EngineHarness(OptionsWith(std::move(files))) {
        Tovrin::ServiceLocator::Initialize();
    }

    // A test that provokes logged exceptions must set expectedExceptions to their exact number, or
    // it fails here and prints the errors.
    void TearDown() override {
        EXPECT_EQ(Engine::Log::ExceptionCount(), expectedExceptions) << testing::PrintToString(Errors());
    }

    void LoadScene(std::string name) { Await(Engine::Scenes::Load(std::move(name))->Finished()); }

    template <class T>
    static Engine::Ref<T> SpawnAs(std::string_view address, Engine::Node* parent = nullptr) {
        return Spawn(address, parent)->FindComponentBelow<T>();
    }

    int expectedExceptions = 0;

private:
    // Static because it runs while the base is still being constructed, when no member may be
    // used. The two scenes are appended to the files of the test.
    static HarnessOptions OptionsWith(Files files) {
        HarnessOptions options;
        options.assets = std::move(files);
        options.assets.emplace_back("scenes/Empty.json", "{}");
        options.assets.emplace_back("scenes/Views.json", R"({"children": {"MainUI": {"extends": "Common/MainUI"}}})");
        return options;
    }
};
