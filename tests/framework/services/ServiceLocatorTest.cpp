/*
 * Covers how services are created, found in scenes, kept across scene changes and reported when
 * they fail. The probe services record whether and how often they were initialised, or fail on
 * purpose. Plain services are fetched by reference at once, whereas component services come
 * through a task. The last test, on log levels, needs only an engine.
 */
#include "framework/FrameworkTest.h"
#include "framework/services/LogPolicy.h"

using namespace Engine;
using Tovrin::ServiceLocator;

namespace Probes {

struct Plain : Tovrin::IService {
    Task<IService*> InitializeAsync() override {
        initialized = true;
        co_return this;
    }
    bool initialized = false;
};

// Takes three frames to initialise, so the caller has to wait for it, and counts the runs so that
// a repeated one would show.
struct Slow : Component, Tovrin::IService {
    Task<IService*> InitializeAsync() override {
        co_await Wait::Frames(3);
        ++initializations;
        co_return this;
    }
    int initializations = 0;
};

struct Broken : Component, Tovrin::IService {
    Task<IService*> InitializeAsync() override {
        // Suspends first, so the exception is raised inside the running task and must travel
        // through it to whoever awaits.
        co_await Wait::NextFrame();
        throw std::runtime_error("broken");
    }
};

}  // namespace Probes

ENGINE_COMPONENT(Probes::Slow);
ENGINE_COMPONENT(Probes::Broken);

namespace {

using namespace Probes;

struct Locator : FrameworkTest {
    Locator()
        : FrameworkTest({{"scenes/Twins.json", R"({"children": {"First": {"Slow": {}}, "Second": {"Slow": {}}}})"}}) {}
};

TEST_F(Locator, APlainServiceIsMadeOnceAndNotInitialised) {
    EXPECT_FALSE(ServiceLocator::HasService<Plain>());
    Plain& service = ServiceLocator::GetPlainService<Plain>();
    EXPECT_FALSE(service.initialized);
    EXPECT_EQ(&ServiceLocator::GetPlainService<Plain>(), &service);
    EXPECT_TRUE(ServiceLocator::HasService<Plain>());
}

TEST_F(Locator, AComponentServiceIsMadeInitialisedAndKeptAcrossScenes) {
    // The plain lookup does not create a component service; it throws until one has been
    // registered.
    EXPECT_THROW(ServiceLocator::GetPlainService<Slow>(), MissingObject);
    const Ref<Slow> service = Await(ServiceLocator::GetSceneServiceAsync<Slow>());
    EXPECT_EQ(service->GetNode(), Scenes::Find("ServiceInitializer/Probes.Slow"));

    LoadScene("Empty");
    Frame();
    // Already initialised, so the task has its result without being awaited, and it is the same
    // instance as before the scene change.
    EXPECT_EQ(ServiceLocator::GetSceneServiceAsync<Slow>().Get(), service);
    EXPECT_EQ(ServiceLocator::GetPlainService<Slow>().initializations, 1);
    EXPECT_TRUE(Logged("Registered 1 services from scene: Empty"));
}

TEST_F(Locator, TheFirstInstanceInASceneStaysTheOnlyOne) {
    LoadScene("Twins");
    Frame();
    EXPECT_EQ(ServiceLocator::GetPlainService<Slow>().GetNode()->name, "First");
    EXPECT_EQ(ServiceLocator::GetPlainService<Slow>().initializations, 0);
    // The node of the second instance is removed, not merely left unregistered.
    EXPECT_FALSE(Scenes::Find("Second"));

    LoadScene("Twins");
    Frame();
    EXPECT_TRUE(Scenes::FindAll<Slow>().empty()) << "the stale entry still holds the place";
    // The entry still points to the instance that went with the first load, so the lookup yields
    // nothing and makes no new service.
    EXPECT_FALSE(ServiceLocator::GetSceneServiceAsync<Slow>().Get());
}

TEST_F(Locator, FailuresReachTheCaller) {
    EXPECT_THROW(Await(ServiceLocator::GetSceneServiceAsync<Broken>()), std::runtime_error);
    // A service that failed to initialise does not stay registered.
    EXPECT_FALSE(ServiceLocator::HasService<Broken>());

    // Assigning does not check the type. The mismatch appears on fetching, when the cast to a
    // reference throws.
    ServiceLocator::AssignService<Plain>(std::make_shared<Tovrin::IService>());
    EXPECT_THROW(ServiceLocator::GetPlainService<Plain>(), std::bad_cast);
}

TEST(LogPolicy, OnlyADevelopmentBuildKeepsWarnings) {
    for (const bool development : {true, false}) {
        // Each pass needs its own engine, because the build kind is fixed by the options it is
        // started with.
        HarnessOptions options;
        options.developmentBuild = development;
        EngineHarness harness(options);
        Tovrin::LogPolicy::Apply();
        Log::Warning("mild");
        Log::Error("grave");
        EXPECT_EQ(harness.Logged("mild"), development);
        EXPECT_TRUE(harness.Logged("grave"));
    }
}

}  // namespace
