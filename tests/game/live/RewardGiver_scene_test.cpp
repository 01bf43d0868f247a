// Reward definitions and the steps the givers share: currencies credited at once and shown with
// their placeholder, the random share clamped between 1 and the amount, chest draws from one
// offer by weight, one pop-up row per item, the rarity counters of carts and balls, the registry
// by index, the reward tooltip, and the content's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "game/core/EventManager.h"
#include "game/core/RandomNumber.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/ItemRewardManager.h"
#include "game/items/MasterShopContent.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/RewardContent.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/live/EnergyManager.h"
#include "game/live/RewardGiver.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/PlayerProgressData.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Built from this source file's own path: tests/game/live is three folders below the root, so
// three steps up lead to content whatever folder the tests are started from, as long as the
// compiled-in path still resolves.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// The fixture owns the reward definitions and chest offers a test makes up, while the canvas,
// pop-up and inventory are plain pointers that it only looks at. Tests therefore pass raw pointers
// around freely and delete nothing.
class Rewards : public testing_support::EngineTest {
protected:
    // The catalogue goes in first because the tests reach the currency placeholders through the
    // item reference manager, and the canvas has to exist before the pop-up can be built under it.
    // The inventory pointer is fetched once here and reused by the helpers below.
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.InstallWithCurrencies();
        testing_support::MakeObjectWith<EventManager>("Events");
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::BuildObject([&] {
            popUp = MoreItemsPopUpScript::Build(canvas);
            return popUp->gameObject();
        });
        inventory = PlayerInventoryManager::Instance();
    }
    ItemReferenceManager& refs() { return *ItemReferenceManager::Instance(); }
    // Makes a definition of the wanted subclass, sets only its type and keeps it in defs. The
    // returned pointer stays valid until the fixture goes, even when defs grows, because growth
    // moves the owning pointers and not the objects.
    template <class T>
    T* Define(RewardType type) {
        auto r = std::make_unique<T>();
        r->rType = type;
        T* raw = r.get();
        defs.push_back(std::move(r));
        return raw;
    }
    SingleItemReward* Single(RewardType type, Item* item) {
        auto* r = Define<SingleItemReward>(type);
        r->reward = item;
        return r;
    }
    // The offer is owned by the fixture, so a chest definition can hold its address for the whole
    // test. The order of the entries is kept as given, which lets a test pass weights unsorted.
    MasterShopTradeItemSO* Offer(std::vector<MasterShopChestWeighting> entries) {
        offers.push_back(std::make_unique<MasterShopTradeItemSO>());
        offers.back()->RewardList = std::move(entries);
        return offers.back().get();
    }
    ChestReward* Chest(std::vector<MasterShopTradeItemSO*> list) {
        auto* r = Define<ChestReward>(RewardType::CHEST);
        r->ChestRewards = std::move(list);
        return r;
    }
    // The holder built here is a throwaway that only serves to look the item up. Every test asks
    // with the same remaining arguments, so two counts differ by item alone.
    int64_t Owned(Item* item) const { return inventory->GetItemCount(ItemDataHolder(item, 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true)); }
    // Tests read a counter before and after the action and compare the difference, so they do not
    // depend on the value it starts with.
    int64_t Counter(PlayerProgressDataTypes t) const { return PlayerProgressData::Instance()->GetIndividualProgrssData(t); }

    itemtest::TestCatalogue catalogue;
    std::vector<std::unique_ptr<RewardItemObject>> defs;
    std::vector<std::unique_ptr<MasterShopTradeItemSO>> offers;
    engine::GameObject* canvas = nullptr;
    MoreItemsPopUpScript* popUp = nullptr;
    PlayerInventoryManager* inventory = nullptr;
};

TEST_F(Rewards, CurrenciesAreCreditedAtOnceAndShownWithTheirPlaceholder) {
    struct Case {
        RewardType type;
        float amount;
        int course;
        int shown;
    };
    // One unit of gold is worth more on later courses: 0.25 gives 875 on course 0, which is 3500 a
    // unit, while 2.0 gives 63000 on course 1, which is 31500 a unit, and course 9 pays 283500.
    // Gems drop the fraction, so 2.9 becomes 2.
    for (const Case& c : {Case{RewardType::GOLD, 2.0f, 1, 63000}, Case{RewardType::GOLD, 0.25f, 0, 875},
                          Case{RewardType::GOLD, 1.0f, 9, 283500}, Case{RewardType::GEMS, 2.9f, 0, 2},
                          Case{RewardType::ENERGY, 3.0f, 0, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The balances are read afresh in each pass because the cases share one inventory and one
        // energy manager, and what earlier cases credited is still there.
        const int64_t gold = inventory->GetGold(), gems = inventory->GetPlayerHardCurrency();
        const int energy = EnergyManager::Instance()->currentEnergy;
        RewardTable table;
        RewardGiver("QuestManager", c.course).AddItemsToRewards(table, Define<RewardItemObject>(c.type), c.amount);
        // The last branch stands for energy without testing for it, so a case of a fourth type
        // would need its own branch here.
        Item* placeholder = c.type == RewardType::GOLD   ? refs().GoldReference
                            : c.type == RewardType::GEMS ? refs().HardCurrencyReference
                                                         : refs().EnergyReference;
        ASSERT_EQ(table.entries().size(), 1u);
        EXPECT_EQ(table.CountOf(placeholder), c.shown);
        // Each of the three balances is checked in every case, with 0 expected for the two
        // currencies not given. A reward credited to the wrong currency, or to two at once, fails
        // here.
        EXPECT_EQ(inventory->GetGold() - gold, c.type == RewardType::GOLD ? c.shown : 0);
        EXPECT_EQ(inventory->GetPlayerHardCurrency() - gems, c.type == RewardType::GEMS ? c.shown : 0);
        EXPECT_EQ(EnergyManager::Instance()->currentEnergy - energy, c.type == RewardType::ENERGY ? c.shown : 0);
    }
}

TEST_F(Rewards, ARandomShareIsClampedBetweenOneAndTheAmount) {
    struct Case {
        float amtScale, amount;
        int given;
    };
    // The scale times the amount is cut to a whole number and then bounded: 0.1 of 5 is 0.5 and is
    // raised to 1, 2.0 of 5 is 10 and is held to 5, 0.5 of 5 is 2.5 and gives 2. With an amount of
    // 0.5 the lower bound wins, so 1 is given although it exceeds the amount.
    for (const Case& c : {Case{0.1f, 5.0f, 1}, Case{2.0f, 5.0f, 5}, Case{0.5f, 5.0f, 2}, Case{1.0f, 0.5f, 1}}) {
        SCOPED_TRACE(c.amtScale);
        auto* r = Define<RandomAmountReward>(RewardType::MATERIAL);
        r->isRandom = true;
        // With a single entry the draw has just one possible item, so the case measures the amount
        // and nothing else.
        r->RandomRewards = {{catalogue.materials[0], c.amtScale}};
        RewardTable table;
        RewardGiver("QuestManager", 0).AddItemsToRewards(table, r, c.amount);
        EXPECT_EQ(table.CountOf(catalogue.materials[0]), c.given);
    }
}

TEST_F(Rewards, TheLegendaryMaterialIsThatOfTheFurthestCourse) {
    auto* r = Define<RandomAmountReward>(RewardType::MATERIAL);
    // This name is what sets the definition apart from an ordinary material reward. The test
    // leaves isRandom alone, since the entry is picked by course and not drawn.
    r->rewardName = "legendary_mat";
    // The list is read by course number, so the giver on course 1 must take the second entry.
    // Three different items make a wrong pick visible, whether it is the first or the last. The
    // amount 2.7 loses its fraction and gives 2.
    r->RandomRewards = {{catalogue.materials[0], 1.0f}, {catalogue.materials[1], 1.0f}, {catalogue.potion, 1.0f}};
    RewardTable table;
    RewardGiver("QuestManager", 1).AddItemsToRewards(table, r, 2.7f);
    ASSERT_EQ(table.entries().size(), 1u);
    EXPECT_EQ(table.CountOf(catalogue.materials[1]), 2);
}

TEST_F(Rewards, AChestDrawsEachUnitFromOneOfferByWeightAndNeverAZeroWeight) {
    Item* a = catalogue.materials[0];
    Item* b = catalogue.materials[1];
    Item* c = catalogue.potion;
    // Sorted by weight the zero entry comes first and can never be taken.
    MasterShopTradeItemSO* weighted = Offer({{a, 5}, {b, 0}, {c, 1}});
    // The two offers have no item in common, so the contents of a table are enough to tell which
    // offer a collection was drawn from.
    MasterShopTradeItemSO* other = Offer({{catalogue.sword, 1}, {catalogue.helmet, 1}});
    ChestReward* chest = Chest({weighted, other});
    // A constant seed makes the draws the same on every run, which keeps the checks on frequency
    // below from failing by chance. The string handed to the source is ignored.
    RandomNumber::SetSeedSource([](const std::string&) { return 7u; });
    int fromWeighted = 0, cDraws = 0;
    for (int collection = 0; collection < 40; ++collection) {
        // A new table for each collection keeps the counts of one chest apart from the next, so
        // the total must be exactly the 3 units asked for.
        RewardTable table;
        RewardGiver("QuestManager", 0).AddItemsToRewards(table, chest, 3.0f);
        int total = 0;
        for (const auto& [item, n] : table.entries()) total += n;
        EXPECT_EQ(total, 3);
        // The zero-weight item is left out of this sum on purpose. If it were drawn, neither offer
        // would reach 3 and the check below would fail as well as the one on its own count.
        const bool weightedOffer = table.CountOf(a) + table.CountOf(c) == 3;
        EXPECT_TRUE(weightedOffer || table.CountOf(catalogue.sword) + table.CountOf(catalogue.helmet) == 3)
            << "all three draws come from the one offer drawn";
        EXPECT_EQ(table.CountOf(b), 0);
        fromWeighted += weightedOffer ? 1 : 0;
        cDraws += table.CountOf(c);
    }
    // The seed source is shared by the whole process, so it is emptied again for the tests that
    // follow. The checks in the loop are EXPECTs, which do not leave the test early, so a failed
    // one cannot skip this line.
    RandomNumber::SetSeedSource({});
    // Strictly more than 0 and fewer than 40 means that both offers came up over the forty
    // collections.
    EXPECT_GT(fromWeighted, 0);
    EXPECT_LT(fromWeighted, 40);
    EXPECT_GT(cDraws, 0) << "the light entry is drawn now and then";
}

TEST_F(Rewards, AChestDrawingACurrencyCreditsWhatItShows) {
    // One offer with one entry leaves nothing to chance: all three units are the gem placeholder.
    ChestReward* chest = Chest({Offer({{refs().HardCurrencyReference, 1}})});
    const int64_t gems = inventory->GetPlayerHardCurrency();
    RewardTable table;
    RewardGiver giver("QuestManager", 0);
    giver.AddItemsToRewards(table, chest, 3.0f);
    ASSERT_EQ(table.entries().size(), 1u);
    EXPECT_EQ(table.CountOf(refs().HardCurrencyReference), 3);
    EXPECT_EQ(inventory->GetPlayerHardCurrency() - gems, 3);
    giver.HandOutRewards(table);
    // The credit already happened when the reward was added to the table, so the hand-out has to
    // pass over currencies. Otherwise the gain would be 6 here.
    EXPECT_EQ(inventory->GetPlayerHardCurrency() - gems, 3) << "handing out does not credit it twice";
    EXPECT_EQ(Owned(refs().HardCurrencyReference), 0);
}

TEST_F(Rewards, HandingOutShowsOneRowPerItemAndCountsCartsAndBallsByRarity) {
    auto* cart = catalogue.Equipment<GolfCart>(ItemType::GOLFCART, Rarities::LEGENDARY);
    auto* ball = catalogue.Equipment<Ball>(ItemType::BALL, Rarities::LEGENDARY);
    RewardGiver giver("QuestManager", 0);
    RewardTable table;
    // The same material is added twice with gems in between. The second addition must join the
    // first row, giving 2 + 3 = 5 in first place, so six additions leave five entries.
    giver.AddItemsToRewards(table, Single(RewardType::MATERIAL, catalogue.materials[0]), 2.0f);
    giver.AddItemsToRewards(table, Define<RewardItemObject>(RewardType::GEMS), 4.0f);
    giver.AddItemsToRewards(table, Single(RewardType::MATERIAL, catalogue.materials[0]), 3.0f);
    giver.AddItemsToRewards(table, Single(RewardType::COSMETIC, cart), 2.0f);
    giver.AddItemsToRewards(table, Single(RewardType::COSMETIC, ball), 1.0f);
    giver.AddItemsToRewards(table, Single(RewardType::COSMETIC, catalogue.ball), 1.0f);
    ASSERT_EQ(table.entries().size(), 5u);
    EXPECT_EQ(table.entries()[0].first, catalogue.materials[0]) << "first added, first listed";
    EXPECT_EQ(table.entries()[0].second, 5);

    // Read after the rewards were added and before they are handed out, so the growth measured
    // below comes from the hand-out alone.
    const int64_t legendary = Counter(PlayerProgressDataTypes::LEGENDARY_ITEMS_OWNED);
    const int64_t epic = Counter(PlayerProgressDataTypes::EPIC_ITEMS_OWNED);
    giver.HandOutRewards(table);
    EXPECT_EQ(popUp->itemData.size(), 5u) << "one pop-up row per item";
    EXPECT_TRUE(popUp->ItemHolder->activeSelf());
    EXPECT_EQ(Owned(catalogue.materials[0]), 5);
    EXPECT_EQ(Owned(cart), 2);
    EXPECT_EQ(Owned(ball), 1);
    EXPECT_EQ(Owned(refs().HardCurrencyReference), 0) << "a currency placeholder is only shown";
    // Units are counted, not rows: two legendary carts and one legendary ball make 3. The
    // catalogue's own ball accounts for the single epic.
    EXPECT_EQ(Counter(PlayerProgressDataTypes::LEGENDARY_ITEMS_OWNED) - legendary, 3);
    EXPECT_EQ(Counter(PlayerProgressDataTypes::EPIC_ITEMS_OWNED) - epic, 1);
    const AchievementManager* achievements = AchievementManager::Instance();
    // ProgressData is indexed by the achievement's enum value. One hand-out containing a legendary
    // cart and a legendary ball has to leave both achievements complete.
    EXPECT_TRUE(achievements->ProgressData[static_cast<size_t>(PlayerAchievementTypes::NICE_RIDE)].fullyCompletedAllAchievements);
    EXPECT_TRUE(achievements->ProgressData[static_cast<size_t>(PlayerAchievementTypes::NICE_BALLS)].fullyCompletedAllAchievements);
}

TEST_F(Rewards, TheTooltipShowsACellsDefinitionOrItsItemAndAnEmptyPayloadClosesIt) {
    ItemDescriptionPanelFiller* tooltip = nullptr;
    engine::BuildObject([&] {
        tooltip = ItemDescriptionPanelFiller::Build(canvas);
        return tooltip->gameObject();
    });
    engine::GameObject* cell = engine::GameObject::CreateWith<engine::RectTransform>("Cell", canvas);
    RewardItemObject* gems = Define<RewardItemObject>(RewardType::GEMS);
    gems->rewardName = "Gems";
    gems->rewardDescription = "Shiny stones.";
    // The order matters, because the event names a reward by its position in this list: 0 is the
    // gems definition and 1 the potion.
    ItemRewardManager::Instance()->AllRewardItems = {gems, Single(RewardType::CONSUMABLE, catalogue.potion)};
    inventory->AddNewItem(ItemDataHolder(catalogue.potion, 4, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true));
    const RewardGiver giver("QuestManager", 0);
    ShowItemDescriptionEvent e;
    // The cast succeeds because the cell was created with a RectTransform as its transform; on a
    // plain transform it would give null.
    e.rectReference = dynamic_cast<engine::RectTransform*>(cell->transform());

    e.rewardIndex = 0;
    // The event travels as JSON, so this also covers writing the index and the cell reference and
    // reading them back.
    giver.ShowItemDescriptionUI(e.ToJson(), *tooltip);
    EXPECT_TRUE(tooltip->gameObject()->activeSelf());
    EXPECT_EQ(tooltip->itemName->text(), "Gems") << "a named reward shows the definition itself";
    EXPECT_EQ(tooltip->itemDescription->text(), "Shiny stones.");

    e.rewardIndex = 1;
    giver.ShowItemDescriptionUI(e.ToJson(), *tooltip);
    EXPECT_EQ(tooltip->itemAmountRemaining->text(), "4") << "a single consumable shows how many the player owns";

    giver.ShowItemDescriptionUI(ShowItemDescriptionEvent::CloseJson(), *tooltip);
    EXPECT_FALSE(tooltip->gameObject()->activeSelf());
}

TEST_F(Rewards, TheRegistryAnswersByIndex) {
    ItemRewardManager* registry = ItemRewardManager::Instance();
    RewardItemObject* gold = Define<RewardItemObject>(RewardType::GOLD);
    registry->AllRewardItems = {gold, Define<RewardItemObject>(RewardType::GEMS)};
    EXPECT_EQ(registry->GetItemIndex(gold), 0);
    // The lookup goes by the address of the definition and not by its type: a second gold
    // definition that was never registered gives -1.
    EXPECT_EQ(registry->GetItemIndex(Define<RewardItemObject>(RewardType::GOLD)), -1);
    EXPECT_EQ(registry->GetRewardItemFromIndex(1), registry->AllRewardItems[1]);
    // Index 2 is one past the end of a list of two, and -1 is what a failed lookup returns. Both
    // give null, so a failed lookup can be passed straight on.
    EXPECT_EQ(registry->GetRewardItemFromIndex(2), nullptr);
    EXPECT_EQ(registry->GetRewardItemFromIndex(-1), nullptr);
    EXPECT_EQ(registry->GetTotalRewardCount(), 2);
}

class RewardContentTest : public testing_support::EngineTest {
protected:
    // The order follows the references: shops are read against the items, and the tests then read
    // rewards against both. A failed ASSERT here keeps the test body from running, so the bodies
    // can dereference both pointers.
    void SetUp() override {
        EngineTest::SetUp();
        engine::LoadResult result;
        items = ItemCatalogueContent::LoadFrom(kContent / "items", result);
        ASSERT_TRUE(items) << result.message;
        shop = MasterShopContent::LoadFrom(kContent / "shops", *items, result);
        ASSERT_TRUE(shop) << result.message;
    }
    // Members are destroyed in reverse order, so the shop content goes before the items it was
    // loaded against.
    std::unique_ptr<ItemCatalogueContent> items;
    std::unique_ptr<MasterShopContent> shop;
};

TEST_F(RewardContentTest, TheGameContentLoadsWithEveryKindOfReward) {
    engine::LoadResult result;
    auto rewards = RewardContent::LoadFrom(kContent / "rewards", *items, *shop, result);
    ASSERT_TRUE(rewards) << result.message;
    std::set<RewardType> kinds;
    for (const RewardItemObject* r : rewards->rewards()) kinds.insert(r->rType);
    // The set drops duplicates, so its size equals the count only when each kind occurs at least
    // once in the content.
    EXPECT_EQ(kinds.size(), static_cast<size_t>(REWARD_TYPE_COUNT));
    const RewardItemObject* legendary = nullptr;
    for (const RewardItemObject* r : rewards->rewards())
        if (r->IsLegendaryMaterial()) legendary = r;
    ASSERT_NE(legendary, nullptr) << "quests and the calendar hand out the legendary material";
}

TEST_F(RewardContentTest, ABadRowIsALoadErrorNamingFileAndRow) {
    struct Case {
        const char* row;
        const char* says;
    };
    // Each row breaks one rule and is paired with a word the message must contain. An unknown
    // chest and an existing shop entry that is no chest are told apart. Rows of type 3 need a
    // reward, or RandomRewards once isRandom is set.
    const Case cases[] = {
        {R"({"id": "r", "rType": 3, "reward": "no_such_item"})", "no_such_item"},
        {R"({"id": "r", "rType": 9, "rewardName": "X"})", "rType"},
        {R"({"id": "r", "rType": 4, "rewardName": "Chest"})", "ChestRewards"},
        {R"({"id": "r", "rType": 4, "rewardName": "Chest", "ChestRewards": ["no_chest"]})", "no_chest"},
        {R"({"id": "r", "rType": 4, "rewardName": "Chest", "ChestRewards": ["gold_small"]})", "not a chest"},
        {R"({"id": "r", "rType": 6, "rewardName": "legendary_mat", "RandomRewards": [{"reward": "material_0"}]})", "one entry per course"},
        {R"({"id": "r", "rType": 3, "isRandom": true, "rewardName": "Any"})", "RandomRewards"},
        {R"({"id": "r", "rType": 3})", "reward"},
    };
    const std::filesystem::path file = world().dataDir() / "bad_rewards.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader opens it. Opening it also empties it, so no earlier row
        // remains.
        std::ofstream(file) << R"({"rewards": [)" << c.row << "]}";
        engine::LoadResult result;
        EXPECT_EQ(RewardContent::LoadFrom(file, *items, *shop, result), nullptr);
        // Every row has the id "r", and the loader must report that id besides naming the file in
        // its message.
        EXPECT_EQ(result.recordId, "r");
        EXPECT_NE(result.message.find(file.string()), std::string::npos);
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
    }
}

}  // namespace
