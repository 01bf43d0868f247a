// The town's screens show painted pictures where their marks, badges and icons belong: the pro
// shop's action icons, stat arrows and scrap mark, the master shop's currencies over its header,
// the achievements' own medals, and the calendar's collected and random marks; and they are
// painted before those screens open.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/TextureLibrary.h"
#include "game/items/ItemCatalogueContent.h"
#include "game/items/ItemDataHolder.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/live/CalendarDayUI.h"
#include "game/progression/LeaderboardAchievementManager.h"
#include "game/shops/MasterShopWaveManager.h"
#include "game/shops/ProShopItemInventoryHolder.h"
#include "game/shops/ProShopManager.h"
#include "game/shops/ProShopTradeUpgradeReforgeMoreInfoPanel.h"
#include "game/shops/ProShopTradeUpgradeReforgePanel.h"
#include "game/shops/ProShopUpgradeComparisionUI.h"
#include "game/shops/ProShopUpgradeItemPopUp.h"
#include "game/shops/StatNumberUI.h"
#include "game/town/TownManagerScript.h"
#include "game/town/TownUpgradeData.h"
#include "game/town/TownUpgradeManager.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/PictureWarmUp.h"
#include "services/Services.h"
#include "tests/game/town/TownFlowTest.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace game;
using testing_support::UiDriver;

// The tests compare what a screen's images show with what ItemPictures hands out for the same
// mark, item or type. Sprites are compared by identity, and pixels where two pictures must also
// look different.
class TownPicturesFlow : public town_test::TownFlowTest {
protected:
    /// The town past its title, ready for a shortcut.
    TownManagerScript* OpenTownAndStart() {
        OpenTown();
        return Start();
    }
    // Kept apart from OpenTown so that a test can change the bag while the title is still up.
    TownManagerScript* Start() {
        UiDriver ui(world());
        EXPECT_TRUE(ui.Click(ui.FindButtonWithText("Tap anywhere to start")));
        auto* hub = engine::Object::FindObjectOfType<TownManagerScript>();
        // EXPECT is used because a gtest ASSERT cannot return from a function that yields a value.
        EXPECT_TRUE(RunUntil([&] { return hub->QuickScrollPanel->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
        return hub;
    }
    // False means that the shortcut could not be clicked, or that the screen did not open and free
    // the input in time; the caller asserts on it.
    bool OpenScreen(TownManagerScript* hub, const char* shortcut, engine::GameObject* screen) {
        UiDriver ui(world());
        if (!ui.Click(hub->QuickScrollPanel->transform()->Find(shortcut)->gameObject())) return false;
        return RunUntil([&] { return screen->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); });
    }
    static Item* Content(const char* id) { return ItemCatalogueContent::Shared()->Find(id); }
    /// What a picture looks like, pixel by pixel.
    static std::vector<uint8_t> Pixels(const engine::SpriteRef& s) {
        // Goes from the sprite's id to the library's entry and on to its raw texture data. A null
        // sprite, an unknown id or another kind of texture gives an empty vector, so two missing
        // pictures compare equal and fail a check that they differ.
        const engine::TextureLibrary::Entry* e = s ? engine::TextureLibrary::Find(s->id) : nullptr;
        const auto* t = e ? dynamic_cast<const engine::Texture2D*>(e->texture.get()) : nullptr;
        return t ? t->rawData() : std::vector<uint8_t>{};
    }
    /// `image` shows `picture` in its own colours.
    static void ExpectShows(const engine::Image* image, const engine::SpriteRef& picture) {
        // An ASSERT here leaves only this helper; the calling test is marked failed but runs on.
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(picture);
        EXPECT_EQ(image->sprite(), picture);
        // White is the neutral tint. Any other colour would change the painted picture even with
        // the right sprite.
        EXPECT_EQ(image->color(), engine::Color::white());
    }
};

// Walks the scrap, upgrade and trade tabs in turn with one helmet in the bag, clearing each tab's
// state before moving on.
TEST_F(TownPicturesFlow, TheProShopsActionIconsStatArrowsAndScrapMarkArePictures) {
    TownManagerScript* hub = OpenTownAndStart();
    auto* inventory = PlayerInventoryManager::Instance();
    Item* helmet = Content("rare_helmet_1");
    ASSERT_NE(helmet, nullptr);
    inventory->AddNewItem(ItemDataHolder(helmet, 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true));
    ASSERT_TRUE(OpenScreen(hub, "Pro Shop", hub->ProShopUI.get()));
    auto* shop = hub->ProShopUI->GetComponent<ProShopManager>();
    StepFrames(2);

    // Scrap: a marked cell carries the scrap mark.
    ProShopItemInventoryHolder* cell = nullptr;
    // Finds the active cell that shows the helmet. The pointer is kept, because the upgrade tab is
    // clicked through the same cell.
    for (const auto& slot : shop->InventoryScroll->cells()) {
        auto* c = dynamic_cast<ProShopItemInventoryHolder*>(slot.cell);
        if (c && c->itemData && c->itemData->GetItem() == helmet && slot.object->activeInHierarchy()) cell = c;
    }
    ASSERT_NE(cell, nullptr);
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(cell->gameObject()));
    ASSERT_TRUE(cell->scrapCheckMark->activeInHierarchy());
    ExpectShows(cell->scrapCheckMark->GetComponent<engine::Image>(), ItemPictures::ForMark(PictureMark::SCRAP));
    // Removes the mark, so the helmet is not left marked for scrap when the upgrade tab opens.
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Clear Marks")));

    // Upgrade: one panel per build path, each with its path's icon; its comparison's arrows.
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Upgrade")));
    StepFrames(2);
    ASSERT_TRUE(ui.Click(cell->gameObject()));
    StepFrames(2);
    // Holds sprite pointers, so two panels sharing one icon would leave fewer entries than panels.
    std::set<const engine::Sprite*> icons;
    int shown = 0;
    for (const auto& panel : shop->upgradeItemUI->UpgradePanels) {
        // Panels that are not offered for this item stay in the list but are inactive, and must
        // not be counted.
        if (!panel->gameObject()->activeInHierarchy()) continue;
        SCOPED_TRACE(panel->currentUpgradePathIndex);
        // The cast ties the two numberings together: the path index is also the value of that
        // path's mark, so putting a new mark among those values would break this.
        ExpectShows(panel->panelActionIcon.get(), ItemPictures::ForMark(static_cast<PictureMark>(panel->currentUpgradePathIndex)));
        icons.insert(panel->panelActionIcon->sprite().get());
        ++shown;
        // The comparison's rows belong to the extra info, so it is opened before they are read.
        panel->ToggleMoreInfo(true);
        const StatNumberUI& numbers = *panel->moreInfoPanel->comparisionUI->statChangeUI;
        for (const ProShopUpgradeReforgeStatChange* row : {numbers.DamageStatUI.get(), numbers.HealthStatUI.get(), numbers.ManaStatUI.get()}) {
            // A hidden row, or one whose arrow is fully transparent, has no arrow to check.
            if (!row->gameObject()->activeInHierarchy() || row->statChangeImg->color().a == 0.0f) continue;
            // Tests whether the text begins with a plus sign: "+12" expects the rising arrow, and
            // text without it, such as "-3", the falling one.
            const bool rises = row->changeStats->text().rfind('+', 0) == 0;
            EXPECT_EQ(row->statChangeImg->sprite(), ItemPictures::ForMark(rises ? PictureMark::RISE : PictureMark::FALL)) << row->changeStats->text();
        }
    }
    // With a single panel the check for distinct icons would prove nothing.
    EXPECT_GT(shown, 1);
    EXPECT_EQ(icons.size(), static_cast<size_t>(shown)) << "each path its own icon";
    // The pop-up is put away directly, so that it does not cover the Trade tab.
    shop->upgradeItemUI->gameObject()->SetActive(false);

    // Trade: every trade panel shows the trade icon.
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Trade")));
    StepFrames(2);
    int trades = 0;
    // The search by type can also return upgrade panels, as both tabs use this class; the activity
    // check leaves those on screen.
    for (auto* panel : engine::Object::FindObjectsOfType<ProShopTradeUpgradeReforgePanel>()) {
        if (!panel->gameObject()->activeInHierarchy()) continue;
        ExpectShows(panel->panelActionIcon.get(), ItemPictures::ForMark(PictureMark::TRADE));
        ++trades;
    }
    // Without this the loop could pass by finding no panel at all.
    EXPECT_GT(trades, 0);
    // Different marks could still be painted alike, so these pairs are compared by their pixels.
    EXPECT_NE(Pixels(ItemPictures::ForMark(PictureMark::TRADE)), Pixels(ItemPictures::ForMark(PictureMark::PRESTIGE)));
    EXPECT_NE(Pixels(ItemPictures::ForMark(PictureMark::RISE)), Pixels(ItemPictures::ForMark(PictureMark::FALL)));
}

// Compares the two header icons with the game's own gold and hard currency items, pictured at
// currency size.
TEST_F(TownPicturesFlow, TheMasterShopsHeaderShowsTheCurrenciesPictures) {
    TownManagerScript* hub = OpenTownAndStart();
    ASSERT_TRUE(OpenScreen(hub, "Master", hub->MasterShopUI.get()));
    auto* waves = engine::Object::FindObjectOfType<MasterShopWaveManager>();
    ASSERT_NE(waves, nullptr);
    // The order is fixed: icon 0 is gold and icon 1 the hard currency. The size check also guards
    // the indexing below.
    ASSERT_EQ(waves->WaveIcons.size(), 2u);
    const ItemReferenceManager* refs = ItemReferenceManager::Instance();
    ASSERT_TRUE(refs->GoldReference && refs->HardCurrencyReference);
    ExpectShows(waves->WaveIcons[0]->GetComponent<engine::Image>(), ItemPictures::For(refs->GoldReference->ItemSprite, PictureSlot::CURRENCY));
    ExpectShows(waves->WaveIcons[1]->GetComponent<engine::Image>(),
                ItemPictures::For(refs->HardCurrencyReference->ItemSprite, PictureSlot::CURRENCY));
    // Guards against both icons being the right sprites but painted the same.
    EXPECT_NE(Pixels(waves->WaveIcons[0]->GetComponent<engine::Image>()->sprite()),
              Pixels(waves->WaveIcons[1]->GetComponent<engine::Image>()->sprite()));
}

TEST_F(TownPicturesFlow, EachAchievementRowShowsItsOwnAchievementsPicture) {
    OpenTownAndStart();
    // The achievements are opened only after the account has signed in.
    ASSERT_TRUE(RunUntil([] { return services::Services::Game().IsSignedIn(); }));
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Leaderboards")));
    Step();
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Achievements")));
    Step();
    auto* screen = engine::Object::FindObjectOfType<LeaderboardAchievementManager>();
    ASSERT_NE(screen, nullptr);
    // The rows' order is not the achievements' own: each row shows the type it lists.
    const int rowTypes[] = {3, 4, 0, 6, 2, 1, 9, 10, 8, 5, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 20, 23};
    // The table maps a row to its achievement type: row 0 lists type 3 and row 2 type 0. A row
    // added to the screen needs an entry here, and this check stops the loop from reading past
    // either list.
    ASSERT_EQ(screen->AchievementUIList.size(), std::size(rowTypes));
    std::set<std::vector<uint8_t>> looks;
    for (size_t row = 0; row < std::size(rowTypes); ++row) {
        SCOPED_TRACE(row);
        const engine::Image* image = screen->AchievementUIList[row]->AchievementImage.get();
        ExpectShows(image, ItemPictures::ForAchievement(rowTypes[row]));
        // Keyed by pixels and not by sprite, so two separate sprites with the same drawing count
        // as one look.
        looks.insert(Pixels(image->sprite()));
    }
    EXPECT_EQ(looks.size(), std::size(rowTypes)) << "no two achievements look alike";
}

// Checks the upgrade carousel position by position, both for the right picture and for looks that
// differ.
TEST_F(TownPicturesFlow, EachTownUpgradeOfTheCarouselShowsItsOwnPicture) {
    TownManagerScript* hub = OpenTownAndStart();
    ASSERT_TRUE(OpenScreen(hub, "Clubhouse", hub->CaddieShackUI.get()));
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Town upgrades")));
    Step();
    auto* upgrades = engine::Object::FindObjectOfType<TownUpgradeManager>();
    ASSERT_NE(upgrades, nullptr);
    ASSERT_FALSE(upgrades->correctedUpgradeList.empty());
    std::set<std::vector<uint8_t>> looks;
    for (size_t p = 0; p < upgrades->correctedUpgradeList.size(); ++p) {
        // Two index spaces meet here: p is the place in the carousel, and the corrected list turns
        // it into an index into all the upgrades. The images are indexed by p itself.
        const TownUpgradeData& u = *upgrades->AllGameUpgrades[static_cast<size_t>(upgrades->correctedUpgradeList[p])];
        SCOPED_TRACE(u.UpgradeName);
        const engine::Image* picture = upgrades->UpgradeReferenceImage[p].get();
        ASSERT_NE(picture, nullptr);
        // Only the sprite is compared; unlike ExpectShows, this leaves the image's tint open.
        EXPECT_EQ(picture->sprite(), ItemPictures::ForTownUpgrade(static_cast<int>(u.upgradeType)));
        looks.insert(Pixels(picture->sprite()));
    }
    EXPECT_EQ(looks.size(), upgrades->correctedUpgradeList.size()) << "no two upgrades look alike";
}

// Looks at the marks on every day cell, whether or not that day is collected or random.
TEST_F(TownPicturesFlow, TheCalendarsCollectedAndRandomMarksArePictures) {
    OpenTownAndStart();
    // The calendar is not opened in this test, so the search passes true to take in cells that are
    // not active.
    const std::vector<CalendarDayUI*> cells = engine::Object::FindObjectsOfType<CalendarDayUI>(true);
    ASSERT_FALSE(cells.empty());
    for (const CalendarDayUI* cell : cells) {
        ExpectShows(cell->RandomIcon->GetComponent<engine::Image>(), ItemPictures::ForMark(PictureMark::RANDOM));
        ExpectShows(cell->CheckMark->GetComponent<engine::Image>(), ItemPictures::ForMark(PictureMark::CHECK));
    }
}

// Fills the bag, lets the warm-up finish, then opens each screen and requires that the count of
// painted pictures stays where it was.
TEST_F(TownPicturesFlow, AfterTheTownsIdleFramesOpeningTheBagAndTheShopsPaintsNothingNew) {
    OpenTown();
    // A bag of distinct pictures: two stacks of every kind the catalogue holds.
    std::map<int, int> perType;
    // Takes two items of each type. The count is raised after the comparison, so the first two see
    // 0 and 1 and pass while the third sees 2 and fails. Ids beginning with "empty" are dropped
    // first and do not use up a place.
    for (const auto& item : ItemCatalogueContent::Shared()->items())
        if (item->id.rfind("empty", 0) != 0 && perType[static_cast<int>(item->TypeOfItem)]++ < 2)
            PlayerInventoryManager::Instance()->AddNewItem(ItemDataHolder(item.get(), 1, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true));
    // Makes sure the bag is large enough for the warm-up to have real work; an almost empty bag
    // would pass without showing much.
    ASSERT_GT(PlayerInventoryManager::Instance()->PlayerInventory.size(), 20u);
    // Called only now, so the bag is already full when the title is clicked away.
    TownManagerScript* hub = Start();
    auto* warmUp = engine::Object::FindObjectOfType<PictureWarmUp>();
    ASSERT_NE(warmUp, nullptr);
    // A town built before in this process left its pictures painted, so the warm-up may have gone
    // idle before the bag filled: its next gather, after this, is the one that must see the bag.
    StepFrames(static_cast<int>(PictureWarmUp::REGATHER_SECONDS * 60.0f) + 2);
    // Idle has to hold before the baseline is taken, or pictures still being painted in the
    // background would be blamed on the screens.
    ASSERT_TRUE(RunUntil([&] { return warmUp->Idle(); }, 60.0));

    // The baseline for the checks below: any picture painted from here on raises the count above
    // it.
    const size_t painted = ItemPictures::PaintedCount();
    UiDriver ui(world());
    const std::pair<const char*, engine::GameObject*> screens[] = {
        {"Changing", hub->ChangingRoomUI.get()}, {"Pro Shop", hub->ProShopUI.get()}, {"Master", hub->MasterShopUI.get()}};
    for (const auto& [shortcut, screen] : screens) {
        SCOPED_TRACE(shortcut);
        ASSERT_TRUE(OpenScreen(hub, shortcut, screen));
        // A few frames let the opened screen fill its cells and ask for its pictures before the
        // count is read.
        StepFrames(3);
        EXPECT_EQ(ItemPictures::PaintedCount(), painted) << "its pictures were painted ahead";
        // Each screen is closed, and the input freed again, before the next shortcut is used.
        ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Close")));
        ASSERT_TRUE(RunUntil([&] { return !screen->activeSelf() && !hub->BlockAllIncomingInput->activeSelf(); }));
    }
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Leaderboards")));
    Step();
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Achievements")));
    // The medals are checked by the same baseline, though this screen is reached by its own button
    // and not by a shortcut.
    StepFrames(3);
    EXPECT_EQ(ItemPictures::PaintedCount(), painted) << "the achievements' medals were painted ahead";
}

}  // namespace
