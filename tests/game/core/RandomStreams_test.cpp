/*
 * Checks the random number managers, which keep one generator for each string key, and the list
 * helpers that shuffle and pick. A seed source can be installed for the whole class, which makes
 * sequences repeatable; without it two managers must differ. Most checks are statistical: they
 * draw often enough that a wrong range or a missing value would show up.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/ListExtensions.h"
#include "game/core/RandomNumber.h"
#include "game/core/StaticRandomNumber.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

class RandomStreamsTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The seed source is static and outlives the test. Left in place, it would give both
        // managers of the default seeding test the same sequence.
        RandomNumber::SetSeedSource(nullptr);
        EngineTest::TearDown();
    }
};

std::vector<int> Draw(RandomNumber& r, const std::string& key, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(r.GetRandomInt(key, 0, 1000000));
    return out;
}

TEST_F(RandomStreamsTest, EachKeyHasItsOwnSequence) {
    // The seed depends on the key alone, so "Player" starts the same sequence in both managers.
    RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key); });
    auto* quiet = engine::GameObject::Create("A")->AddComponent<RandomNumber>();
    auto* busy = engine::GameObject::Create("B")->AddComponent<RandomNumber>();
    std::vector<int> alone = Draw(*quiet, "Player", 50);
    std::vector<int> interleaved;
    for (int i = 0; i < 50; ++i) {
        // These extra draws must not advance the "Player" generator; with one shared generator the
        // two lists would differ.
        busy->GetRandomInt("Enemy", 0, 10);
        busy->GetRandomLong("Enemy", 0, 1000);
        interleaved.push_back(busy->GetRandomInt("Player", 0, 1000000));
    }
    EXPECT_EQ(alone, interleaved);
    EXPECT_NE(Draw(*quiet, "Enemy", 50), Draw(*quiet, "Caddie", 50));
    // Player, Enemy and Caddie have been drawn from by now, one generator each.
    EXPECT_EQ(quiet->RandomNumberGenerators.size(), 3u);
}

TEST_F(RandomStreamsTest, DefaultSeedingDiffersBetweenManagers) {
    auto* a = engine::GameObject::Create("A")->AddComponent<RandomNumber>();
    auto* b = engine::GameObject::Create("B")->AddComponent<RandomNumber>();
    EXPECT_NE(Draw(*a, "Enemy", 20), Draw(*b, "Enemy", 20));
}

TEST_F(RandomStreamsTest, DrawsStayInTheirRanges) {
    auto* r = RandomNumber::Instance();
    std::set<int64_t> longs;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive, yet equal bounds are allowed and return that bound.
        EXPECT_EQ(r->GetRandomInt("Enemy", 4, 4), 4);
        int v = r->GetRandomInt("Enemy", -3, 3);
        EXPECT_TRUE(v >= -3 && v < 3);
        EXPECT_EQ(r->GetRandomLong("Enemy", 10, 11), 10);
        int64_t l = r->GetRandomLong("Enemy", -5, 5);
        EXPECT_TRUE(l >= -5 && l < 5);
        longs.insert(l);
        // The width of this range does not fit a signed 64-bit integer, so computing it as one
        // would overflow.
        int64_t wide = r->GetRandomLong("Enemy", INT64_MIN, INT64_MAX);
        EXPECT_LT(wide, INT64_MAX);
        EXPECT_EQ(r->GetRandomFloat("Enemy", 2.0f, 2.0f), 2.0f);
        float f = r->GetRandomFloat("Enemy", 1.0f, 3.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 3.0f);
        int s = StaticRandomNumber::GetRandomInt(1000000000, 2147483647);
        EXPECT_GE(s, 1000000000);
    }
    // The range from -5 to 4 has ten values, and 2000 draws are expected to hit each of them.
    EXPECT_EQ(longs.size(), 10u);
    EXPECT_EQ(r->GetRandomLong("Enemy", 5, 5), 5);
    // Reversed bounds give back the first bound and log an error.
    EXPECT_EQ(r->GetRandomInt("Enemy", 5, 1), 5);
    EXPECT_TRUE(log().Contains("Error: GetRandomInt"));
}

TEST_F(RandomStreamsTest, ListShuffleSwapAndPick) {
    std::vector<int> empty, one{9};
    ListExtensions::Shuffle(empty);
    ListExtensions::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(ListExtensions::RandomElement(one), 9);
    // A count above the list size is cut down to the size, so the single element is returned.
    EXPECT_EQ(ListExtensions::RandomElement(one, 5), 9);

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Swap(list, 0, 7);
    EXPECT_EQ(list.front(), 8);
    EXPECT_EQ(list.back(), 1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) {
        auto copy = list;
        ListExtensions::Shuffle(copy);
        // Comparing as multisets ignores order but would reveal a lost or doubled element.
        EXPECT_EQ(std::multiset<int>(copy.begin(), copy.end()), std::multiset<int>(list.begin(), list.end()));
        orders.insert(copy);
    }
    // Eight elements have 40320 orders, so 50 fair shuffles hardly ever repeat one.
    EXPECT_GT(orders.size(), 40u);
    for (int i = 0; i < 100; ++i) EXPECT_LT(ListExtensions::RandomElement(list, 2), 9);
    std::set<int> firstTwo;
    for (int i = 0; i < 100; ++i) firstTwo.insert(ListExtensions::RandomElement(list, 2));
    // The second argument limits the pick to the front of the list, which starts with 8 and 2
    // after the swap.
    EXPECT_EQ(firstTwo, (std::set<int>{8, 2}));
}

}  // namespace
