// The pictures of items and icons: every sprite id the content ships names a picture of its own,
// each slot's picture is its own shape whatever its colour, an unknown id still gets its slot's
// picture, and each picture is painted once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/TextureLibrary.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/MasterShopContent.h"
#include "game/items/RewardContent.h"
#include "game/live/QuestContent.h"
#include "game/progression/AchievementManager.h"
#include "game/progression/DailyEvents.h"
#include "game/shops/ProShopTradeObject.h"
#include "game/ui/ItemPicture.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace game;

// Built from this source file's own path, three folders up, so the tests read the shipped content
// without a copy of it beside the test program.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// Loads the shipped catalogues afresh for each test, so a new item, reward, quest or trade is
// covered as soon as it is in the content.
class ItemPicturesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::LoadResult r;
        // The order follows the dependencies: the shop and trades need the items, the rewards need
        // items and shop, and the quests need the rewards. Each ASSERT leaves SetUp on a failed
        // load, before a null pointer is dereferenced by the next one, and the test body is then
        // not run.
        items = ItemCatalogueContent::LoadFrom(kContent / "items", r);
        ASSERT_TRUE(items) << r.message;
        shop = MasterShopContent::LoadFrom(kContent / "shops" / "master_shop.json", *items, r);
        ASSERT_TRUE(shop) << r.message;
        rewards = RewardContent::LoadFrom(kContent / "rewards", *items, *shop, r);
        ASSERT_TRUE(rewards) << r.message;
        quests = QuestContent::LoadFrom(kContent / "quests", *rewards, r);
        ASSERT_TRUE(quests) << r.message;
        trades = ProShopTradeContent::LoadFrom(kContent / "shops" / "trades.json", *items, r);
        ASSERT_TRUE(trades) << r.message;
    }
    // Members are destroyed in reverse order, so the catalogues loaded from the items go before
    // the items do. Keep the items first when adding another.
    std::unique_ptr<ItemCatalogueContent> items;
    std::unique_ptr<MasterShopContent> shop;
    std::unique_ptr<RewardContent> rewards;
    std::unique_ptr<QuestContent> quests;
    std::unique_ptr<ProShopTradeContent> trades;

    /// The shape of a picture: where it is drawn at all.
    static std::vector<uint8_t> Shape(const engine::SpriteRef& s) { return s ? s->alpha : std::vector<uint8_t>{}; }
    /// What a picture looks like, pixel by pixel.
    static std::vector<uint8_t> Pixels(const engine::SpriteRef& s) {
        // Goes from the sprite's id to the registered texture and its raw bytes. A null sprite, an
        // id that is not registered and a texture that is not a Texture2D all give an empty
        // vector, so two failed lookups compare as equal pictures.
        const engine::TextureLibrary::Entry* e = s ? engine::TextureLibrary::Find(s->id) : nullptr;
        const auto* t = e ? dynamic_cast<const engine::Texture2D*>(e->texture.get()) : nullptr;
        return t ? t->rawData() : std::vector<uint8_t>{};
    }
    // Counts the pixels that are more than about half opaque (alpha above 128), so faint drawing
    // does not count as covered.
    static size_t Covered(const engine::SpriteRef& s) {
        size_t n = 0;
        for (uint8_t a : Shape(s)) n += a > 128;
        return n;
    }
};

TEST_F(ItemPicturesTest, EverySpriteIdTheContentShipsNamesAPictureOfItsOwn) {
    std::vector<std::string> ids;
    for (const auto& item : items->items()) ids.push_back(item->ItemSprite.id);
    for (const RewardItemObject* r : rewards->rewards()) ids.push_back(r->rewardSprite.id);
    for (const auto& offer : shop->offers()) ids.push_back(offer->MultiItemRefSprite.id);
    // Only trades that carry a picture for several items are asked for one; the others would add
    // ids that name nothing.
    for (const auto& trade : trades->trades)
        if (trade->HasMultiItemSprite()) ids.push_back(trade->MultiItemRefSprite.id);
    // A quest has two pictures, its sprite and its splash, and both must be known.
    for (const AllQuestObjectData& tiers : quests->quests())
        for (const QuestDataObject* q : tiers.QuestObject) {
            ids.push_back(q->QuestSprite.id);
            ids.push_back(q->QuestSplash.id);
        }
    // Guards the loop below: with catalogues that loaded but held little, it would pass having
    // checked next to nothing.
    EXPECT_GT(ids.size(), 300u);
    for (const std::string& id : ids) EXPECT_TRUE(ItemPictures::Knows(id)) << id;
    // ENERGY_COST_EVENT is itself included, hence the <=, while the two counts after it are
    // exclusive bounds. An event kind added after it is not covered until this bound moves.
    for (int k = 0; k <= static_cast<int>(DailyEventTypes::ENERGY_COST_EVENT); ++k) EXPECT_TRUE(ItemPictures::Knows("event_" + std::to_string(k))) << k;
    for (int k = 0; k < ACHIEVEMENT_TYPE_COUNT; ++k) EXPECT_TRUE(ItemPictures::Knows("achievement_" + std::to_string(k))) << k;
    for (int k = 0; k < PICTURE_MARK_COUNT; ++k) EXPECT_TRUE(ItemPictures::Knows("mark_" + std::to_string(k))) << k;
    // The first number past the last mark must be unknown, so a known prefix alone is not enough
    // for an id to count as a picture.
    EXPECT_FALSE(ItemPictures::Knows("mark_" + std::to_string(PICTURE_MARK_COUNT)));
    EXPECT_FALSE(ItemPictures::Knows("no_such_thing"));
    EXPECT_FALSE(ItemPictures::Knows(""));
}

TEST_F(ItemPicturesTest, EachBallAbilityHasAPictureOfItsOwn) {
    std::ifstream file(kContent / "abilities" / "ball_abilities.json");
    const nlohmann::json abilities = nlohmann::json::parse(file);
    ASSERT_EQ(abilities.size(), 8u);
    // A set keeps equal pictures once, so its size falls below the number of abilities as soon as
    // two look alike.
    std::set<std::vector<uint8_t>> looks;
    for (const auto& a : abilities) {
        const std::string id = a.at("AbilitySprite").get<std::string>();
        SCOPED_TRACE(id);
        EXPECT_TRUE(ItemPictures::Knows(id));
        const engine::SpriteRef picture = ItemPictures::For({id, engine::Color::white(), ""}, PictureSlot::BALL_ABILITY);
        // The bar is a tenth of the picture's area, enough to tell a drawing from a few stray
        // pixels.
        EXPECT_GT(Covered(picture), static_cast<size_t>(ItemPictures::SIZE * ItemPictures::SIZE / 10)) << "a picture, not a speck";
        looks.insert(Pixels(picture));
    }
    EXPECT_EQ(looks.size(), abilities.size()) << "no two abilities look alike";
    // An unknown one gets the neutral picture.
    EXPECT_EQ(looks.count(Pixels(ItemPictures::For({"ability_unknown", engine::Color::white(), ""}, PictureSlot::BALL_ABILITY))), 0u);
}

TEST_F(ItemPicturesTest, EachWeaponAbilityHasAPictureOfItsOwnApartFromTheBallAbilities) {
    // Ball and weapon abilities go into one set, so the size check at the end catches a pair that
    // looks alike across the two groups as well as within one.
    std::set<std::vector<uint8_t>> looks;
    std::ifstream ballFile(kContent / "abilities" / "ball_abilities.json");
    const nlohmann::json ball = nlohmann::json::parse(ballFile);
    for (const auto& a : ball)
        looks.insert(Pixels(ItemPictures::For({a.at("AbilitySprite").get<std::string>(), engine::Color::white(), ""}, PictureSlot::BALL_ABILITY)));
    std::ifstream weaponFile(kContent / "battle" / "abilities.json");
    const nlohmann::json weapon = nlohmann::json::parse(weaponFile);
    // Makes sure that the weapon file really holds a list worth comparing before its pictures are
    // counted.
    ASSERT_GT(weapon.size(), 20u);
    for (const auto& a : weapon) {
        const std::string id = a.at("AbilitySprite").get<std::string>();
        SCOPED_TRACE(id);
        EXPECT_TRUE(ItemPictures::Knows(id));
        looks.insert(Pixels(ItemPictures::For({id, engine::Color::white(), ""}, PictureSlot::WEAPON_ABILITY)));
    }
    EXPECT_EQ(looks.size(), ball.size() + weapon.size()) << "no two abilities look alike, the weapons' Smash and the ball's Smash Putt neither";
    // Were the neutral picture in the set, some shipped ability would be falling back to it, or be
    // painted just like it.
    const auto unknown = Pixels(ItemPictures::For({"ability_unknown", engine::Color::white(), ""}, PictureSlot::WEAPON_ABILITY));
    EXPECT_EQ(looks.count(unknown), 0u) << "an unknown ability gets the neutral picture";
}

TEST_F(ItemPicturesTest, EachCaddieTreePictureIsItsOwnAndNotTheItemItsWordNames) {
    // The level steps' kinds, then the bonuses; gold, ball and the like also name items.
    const char* ids[] = {"tree_stat", "tree_hidden", "tree_equipment", "tree_passive", "tree_hire", "tree_ball",
                         "tree_room", "tree_gold", "tree_xp", "tree_speed", "tree_find", "tree_rarity"};
    // The slot is REWARD for the tree's ids and the plain items alike, so a difference between
    // tree_gold and gold comes from the id and not from the slot.
    std::set<std::vector<uint8_t>> looks;
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ItemPictures::Knows(id));
        looks.insert(Pixels(ItemPictures::For({id, engine::Color::white(), ""}, PictureSlot::REWARD)));
    }
    EXPECT_EQ(looks.size(), std::size(ids));
    for (const char* item : {"gold", "ball", "chest"})
        EXPECT_EQ(looks.count(Pixels(ItemPictures::For({item, engine::Color::white(), ""}, PictureSlot::REWARD))), 0u) << item;
    // The shared prefix does not make an id known; the word after it must be one of the tree's.
    EXPECT_FALSE(ItemPictures::Knows("tree_unknown"));
}

TEST_F(ItemPicturesTest, EachSlotHasAShapeOfItsOwnThatItsItemsAndItsFallbackShare) {
    // One shipped item of each equipment type, away from the empty placeholders.
    std::map<int, const Item*> byType;
    // Searching for "empty" at position 0 only is a starts-with test: empty_weapon is found at 0
    // and skipped, common_sword_1 is not found and stays. emplace ignores a type already present,
    // so the first item of each type stands for it.
    for (const auto& item : items->items())
        if (IsEquipmentType(item->TypeOfItem) && item->id.rfind("empty", 0) != 0) byType.emplace(static_cast<int>(item->TypeOfItem), item.get());
    // Without this a type with no shipped item would drop out of the loop unnoticed.
    ASSERT_EQ(byType.size(), static_cast<size_t>(EQUIPMENT_TYPE_COUNT));
    std::set<std::vector<uint8_t>> shapes;
    for (const auto& [type, item] : byType) {
        SCOPED_TRACE(item->id);
        const engine::SpriteRef picture = ItemPictures::For(item->ItemSprite, PictureSlotOf(*item));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, ItemPictures::SIZE);
        EXPECT_GT(Covered(picture), static_cast<size_t>(ItemPictures::SIZE * ItemPictures::SIZE / 10)) << "a picture, not a speck";
        // The colour is the rarity's; the shape is the slot's, also for an id nobody knows.
        const engine::SpriteRef fallback = ItemPictures::For({"unknown_thing", engine::Color(0, 1, 0, 1), "?"}, PictureSlotOf(*item));
        // Compares the alpha only, so the rarity's colour on one side and green on the other make
        // no difference.
        EXPECT_EQ(Shape(picture), Shape(fallback));
        shapes.insert(Shape(picture));
    }
    EXPECT_EQ(shapes.size(), byType.size()) << "no two slots look alike";
}

TEST_F(ItemPicturesTest, KindsOfConsumablesCurrenciesChestsAndIconsLookApart) {
    // Ids that name different things must not be painted alike: a table of pairs that once were one flat square each.
    const std::vector<std::pair<std::string, std::string>> apart = {
        {"potion_health", "energy_drink"}, {"currency_gold", "currency_gems"}, {"chest_common", "gold_small"},
        {"material_0", "material_5"},      {"unlock_back_nine", "stat_point"},
    };
    // The tint is white on both sides and only the shapes are compared, so a pair that differs in
    // nothing but colour fails here.
    for (const auto& [a, b] : apart) {
        SCOPED_TRACE(a + " / " + b);
        EXPECT_NE(Shape(ItemPictures::For({a, engine::Color::white(), ""}, PictureSlot::REWARD)),
                  Shape(ItemPictures::For({b, engine::Color::white(), ""}, PictureSlot::REWARD)));
    }
    // Potions share the flask, events their tile, achievements their medal: what is inside differs.
    const engine::SpriteRef health = ItemPictures::For({"potion_health", engine::Color::white(), ""}, PictureSlot::CONSUMABLE);
    const engine::SpriteRef mana = ItemPictures::For({"potion_mana", engine::Color::white(), ""}, PictureSlot::CONSUMABLE);
    EXPECT_EQ(Shape(health), Shape(mana));
    EXPECT_NE(Pixels(health), Pixels(mana));
    EXPECT_NE(Pixels(ItemPictures::ForEvent(0)), Pixels(ItemPictures::ForEvent(1)));
    EXPECT_NE(Pixels(ItemPictures::For({"KILL_ENEMIES_1", engine::Color::white(), ""}, PictureSlot::QUEST)),
              Pixels(ItemPictures::For({"COMPLETE_HOLES_1", engine::Color::white(), ""}, PictureSlot::QUEST)));
    EXPECT_NE(Pixels(ItemPictures::ForAchievement(0)), Pixels(ItemPictures::ForAchievement(3)));
    // Pixels gives an empty vector when it finds no texture, and one empty side is enough to
    // satisfy an inequality. This shows that the lookup did reach a painted picture.
    EXPECT_FALSE(Pixels(health).empty());
    // An event kind past the known ones still gets an icon.
    EXPECT_TRUE(ItemPictures::ForEvent(99));
}

TEST_F(ItemPicturesTest, APictureIsPaintedOncePerIdAndAnEmptySlotIsFaint) {
    const ItemSpriteData sword{"common_sword_1", engine::Color(0.8f, 0.8f, 0.8f, 1), "SW1"};
    // The same sprite and slot asked for twice must give the same result back, not a second
    // painting.
    EXPECT_EQ(ItemPictures::For(sword, PictureSlot::SWORD), ItemPictures::For(sword, PictureSlot::SWORD));
    const engine::SpriteRef empty = ItemPictures::For({"empty_weapon", engine::Color(0.2f, 0.2f, 0.2f, 1), "--"}, PictureSlot::SWORD);
    const engine::SpriteRef full = ItemPictures::For(sword, PictureSlot::SWORD);
    ASSERT_TRUE(empty && full);
    // No pixel may be above alpha 128, yet the next check wants the shape still there: if the
    // sword covers 1000 pixels, more than 500 of the empty slot's must have some alpha.
    EXPECT_EQ(Covered(empty), 0u) << "an empty slot shows the slot's shape, faint";
    EXPECT_GT(std::count_if(empty->alpha.begin(), empty->alpha.end(), [](uint8_t a) { return a > 0; }), static_cast<long>(Covered(full) / 2));
}

}  // namespace
