/*
 * Tests loading by address and the reuse of pooled nodes on a small battle scene held in memory.
 * Its pooler starts with two coins, and a node counts as free once a test switches it off. Many
 * checks read a task's result directly instead of awaiting it, which also shows that the result
 * was there at once.
 */
#include "engine/audio/AudioClip.h"
#include "framework/FrameworkTest.h"
#include "framework/services/AddressableService.h"
#include "framework/services/ObjectPoolerService.h"

using namespace Engine;
using Orbisvale::ObjectPoolerService;
using Tovrin::AddressableService;
using Tovrin::ServiceLocator;

namespace {

struct AssetsAndPools : FrameworkTest {
    AssetsAndPools()
        : FrameworkTest({{"templates/Coin.json", R"({"position": [1, 0, 0]})"},
                         {"templates/Damaged.json", "{"},
                         {"scenes/Battle.json", R"({"children": {
                             "Hand": {"position": [0, 5, 0]},
                             "Pooler": {"ObjectPoolerService": {"pools": [
                                 {"name": "Coin", "template": "@Coin", "startingParent": "Pooler", "startingQuantity": 2}]}}}})"}}) {
    }

    ObjectPoolerService& StartBattle() {
        LoadScene("Battle");
        // Gives the pooler time to make its starting coins, which the tests use right after this
        // returns.
        Frames(3);
        return ServiceLocator::GetPlainService<ObjectPoolerService>();
    }
};

TEST_F(AssetsAndPools, AnAddressIsLoadedOnceAndAsOneType) {
    const Ref<Node> coin = Await(AddressableService::Load<Node>("Coin"));
    ASSERT_TRUE(coin);
    EXPECT_EQ(AddressableService::Load<Node>("Coin").Get(), coin);
    // The address is already held as a node, so asking for another type gives nothing, and does so
    // without logging an error.
    EXPECT_FALSE(AddressableService::Load<AudioClip>("Coin").Get());
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(AssetsAndPools, ABadAddressIsLoggedAndYieldsNothing) {
    auto& assets = *Await(ServiceLocator::GetSceneServiceAsync<AddressableService>());
    // Besides a missing and a damaged template, these are addresses written as paths. Even
    // "./Coin" fails, although "Coin" itself exists.
    for (const std::string address : {"Missing", "Damaged", "../scenes/Battle", "./Coin", "/etc/passwd"}) {
        EXPECT_FALSE(Await(assets.LoadAssetAsync<Node>(address)));
        EXPECT_TRUE(Logged("Failed to load asset at " + address + ": "));
        EXPECT_FALSE(Await(assets.InstantiateAsync(address)));
        EXPECT_TRUE(Logged("Failed to instantiate asset at " + address + ": "));
    }
    EXPECT_FALSE(Await(assets.LoadAssetAsync<Node>("")));
    EXPECT_TRUE(Logged("Address cannot be null or empty"));
}

TEST_F(AssetsAndPools, ACopyIsPlacedRelativeToItsParent) {
    StartBattle();
    const auto assets = Await(ServiceLocator::GetSceneServiceAsync<AddressableService>());
    // The coin's own (1, 0, 0) is added to the hand's (0, 5, 0).
    EXPECT_EQ(Await(assets->InstantiateAsync("Coin", Scenes::Find("Hand")))->Position(), Vector3(1, 5, 0));
}

TEST_F(AssetsAndPools, AFreeNodeIsReusedAtOnceAndNoneIsMade) {
    auto& pooler = StartBattle();
    const Ref<Node> first = pooler.GetNode()->Child(0);
    // Each new object gets the next id. If the marker made after the loop is exactly one higher,
    // the hundred spawns have created nothing.
    const InstanceId before = Node::Create("Marker").Id();

    for (int round = 0; round < 100; ++round) {
        const Ref<Node> node = pooler.Spawn("Coin", {2, 0, 3}, Euler(0, 90, 0)).Get();
        ASSERT_EQ(node, first);
        EXPECT_TRUE(node->IsActiveInScene());
        // Switching a node off is all it takes to give it back to the pool.
        node->SetActive(false);
    }
    EXPECT_EQ(Node::Create("Marker").Id(), before + 1);
    EXPECT_EQ(first->Position(), Vector3(2, 0, 3));
    EXPECT_NEAR(first->EulerAngles().y, 90, 0.01f);
}

TEST_F(AssetsAndPools, OnlyAReusedNodeMovesUnderTheGivenParent) {
    auto& pooler = StartBattle();
    const Ref<Node> hand = Scenes::Find("Hand");
    for (int count = 0; count < 2; ++count) {
        // For a reused node the position counts from the parent: 1 + 5 = 6 in height.
        EXPECT_EQ(pooler.Spawn("Coin", {1, 1, 1}, {}, hand).Get()->Position(), Vector3(1, 6, 1));
    }
    // Both coins are in use, so this one has to be made and the result must be awaited. It stays
    // under the pooler, and its position is taken as it is.
    const Ref<Node> grown = Await(pooler.Spawn("Coin", {1, 1, 1}, {}, hand));
    EXPECT_EQ(grown->Parent(), pooler.GetNode());
    EXPECT_EQ(grown->Position(), Vector3(1, 1, 1));

    // Leaves two coins free, one of them under a parent marked for destruction. Handing that one
    // out would give the caller a node that soon vanishes.
    hand->Child(0)->SetActive(false);
    hand->Destroy();
    grown->SetActive(false);
    EXPECT_EQ(pooler.Spawn("Coin", kZero).Get(), grown) << "not one that is about to go with its parent";
}

TEST_F(AssetsAndPools, PoolsAreAddedByName) {
    auto& pooler = StartBattle();
    const Ref<Node> coin = Assets::Require<Node>("Coin");
    const Ref<Node> hand = Scenes::Find("Hand");
    // Pool names are case-sensitive, so "Coin" does not answer to "coin".
    EXPECT_FALSE(pooler.Spawn("coin", kZero).Get());
    EXPECT_TRUE(Logged("There's no pool named \"coin\"! Check the spelling or add a new pool with this name."));

    pooler.AddPool("coin", coin, hand);
    Await(pooler.AddPool("Coin", coin, hand, 3));
    EXPECT_TRUE(pooler.HasPool("coin"));
    // The parent given to a pool does not receive the waiting nodes; they sit switched off under
    // the pooler.
    EXPECT_EQ(hand->ChildCount(), 0);
    EXPECT_EQ(pooler.GetNode()->ChildCount(), 5);
    EXPECT_FALSE(pooler.GetNode()->Child(4)->IsSwitchedOn());
}

TEST_F(AssetsAndPools, EachBattleBringsItsOwnPoolerAndLeavesNothingBehind) {
    auto& pooler = StartBattle();
    // This parent outlives the scene, so the coin would stay behind unless it is removed along
    // with its pooler.
    const Ref<Node> stray = pooler.Spawn("Coin", kZero, {}, Scenes::Find("ServiceInitializer")).Get();
    // Still being filled when the pooler is destroyed in the next statement, so the rest of the
    // work must end without harm to the next battle.
    pooler.AddPool("Late", Assets::Require<Node>("Coin"), nullptr, 3).Forget();
    pooler.GetNode()->Destroy();

    auto& next = StartBattle();
    EXPECT_FALSE(stray);
    EXPECT_FALSE(next.HasPool("Late"));
    EXPECT_TRUE(next.Spawn("Coin", kZero).Get());
}

}  // namespace
