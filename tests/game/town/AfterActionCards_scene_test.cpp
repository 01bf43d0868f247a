// The report's party cards (level text, bar and level-reward rows by contract and level) and the
// course page's items-gained pop-up for milestone prizes.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "game/caddies/CaddieManager.h"
#include "game/caddies/CaddieObject.h"
#include "game/caddies/CaddieTree.h"
#include "game/core/EventManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/progression/LevelXPValues.h"
#include "game/progression/XPLoadingBarUI.h"
#include "game/scenes/AfterActionReportBuilder.h"
#include "game/town/AfterActionReportScript.h"
#include "game/town/AfterActionReportUI.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Builds the report and the items pop-up on one canvas with test items, so a test can set levels,
// XP or prizes and read the cards directly.
class ReportCards : public testing_support::EngineTest {
protected:
    // The catalogue is installed and the managers are made before the report is built, so the
    // cards never meet a scene without them.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(1080, 1920, 60);
        catalogue.Install();
        testing_support::MakeObjectWith<EventManager>("Events");
        testing_support::MakeObjectWith<PlayerInventoryManager>("Inventory");
        testing_support::MakeObjectWith<CaddieManager>("Caddies");
        engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::BuildObject([&] {
            report = BuildAfterActionReport(canvas);
            popUp = MoreItemsPopUpScript::Build(canvas);
            return canvas;
        });
        ui = report->afterActionUI.get();
    }
    AfterActionFriendlyXPCard* Card(int i) { return ui->XPObject->CaddieCards[static_cast<size_t>(i)].get(); }
    // Makes a caddie the fixture owns and returns a plain pointer to it. The pointer stays good
    // when the list grows, because the list moves the owning pointers and not the caddies.
    CaddieObject* Caddie(const std::string& name, bool contracted, int level) {
        auto c = std::make_unique<CaddieObject>();
        c->EntityName = name;
        c->isPermPurchased = contracted;
        c->caddieLevel = level;
        c->Tree = &tree;
        c->CourseUnlockLocation = CourseDropLocation::ROLLING_GREENS;
        caddies.push_back(std::move(c));
        return caddies.back().get();
    }
    // Counts the reward rows that are switched on; a row that was never made counts as hidden.
    int RewardRowsShown(int card) {
        int n = 0;
        for (auto& row : Card(card)->levelRewardRows) n += row && row->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // Switches the report on and runs 60 frames, leaving time for its opening before the cards are
    // read.
    void ShowReport() {
        ui->gameObject()->SetActive(true);
        for (int i = 0; i < 60; ++i) Step();
    }

    itemtest::TestCatalogue catalogue;
    // Declared before the caddies that point to it, so it is destroyed after them.
    CaddieTree tree;
    std::vector<std::unique_ptr<CaddieObject>> caddies;
    AfterActionReportScript* report = nullptr;
    AfterActionReportUI* ui = nullptr;
    MoreItemsPopUpScript* popUp = nullptr;
};

TEST_F(ReportCards, LevelTextBarAndRewardRowsFollowContractAndLevel) {
    FriendlyObject* player = CaddieManager::Instance()->PlayerSOReference;
    ASSERT_NE(player, nullptr);
    // Hired and contracted share the same level and differ just in the contract, so any difference
    // between their cards comes from that.
    CaddieObject* hired = Caddie("Hired", false, 5);
    CaddieObject* contracted = Caddie("Contracted", true, 5);
    CaddieObject* top = Caddie("Top", true, LevelXPValues::CADDIE_MAX_LEVEL);
    const int topPlayer = LevelXPValues::PLAYER_MAX_LEVEL;
    ui->SetPlayerLevelChange(topPlayer, topPlayer);
    // The three lists run side by side, one place for each card: the team, the new levels, then
    // the old ones. Place 2 reads 5 and 3, shown as "Lvl. 3 -> Lvl. 5".
    ui->SetFriendlyTeamData({player, hired, contracted, top}, {0, 5, 5, 40}, {0, 3, 3, 40});
    ShowReport();

    EXPECT_EQ(Card(1)->OldNewLevel->text(), "No Caddie Contract") << "even though its level rose";
    // Without a contract there is no bar and no way to turn the card over to its rewards.
    EXPECT_FALSE(Card(1)->XPBar->gameObject()->activeSelf());
    EXPECT_FALSE(Card(1)->ToggleButton->activeSelf());

    EXPECT_EQ(Card(2)->OldNewLevel->text(), "Lvl. 3 -> Lvl. 5");
    EXPECT_TRUE(Card(2)->ToggleButton->activeSelf());
    // A rise from 3 to 5 passes two levels, so there are rows for 4 and 5; the starting level
    // earns none. Asserted, as the rows are read next.
    ASSERT_EQ(RewardRowsShown(2), 2);
    EXPECT_EQ(Card(2)->levelRewardRows[0]->UpgradeLevel->text(), "Level 4");
    EXPECT_EQ(Card(2)->levelRewardRows[1]->UpgradeLevel->text(), "Level 5");
    EXPECT_EQ(Card(2)->levelRewardRows[0]->UpgradeNameText->text(), tree.NewCaddieLevelRewards(4).upgradeName);
    // The toggle swaps the two sides of the card, so the player side must hide when the rewards
    // appear.
    Card(2)->ToggleDisplayCards();
    EXPECT_TRUE(Card(2)->LevelUpData->activeSelf());
    EXPECT_FALSE(Card(2)->PlayerData->activeSelf());

    // Player and caddie have separate top levels, so both cards are checked: a full bar and a
    // caption in place of XP numbers.
    for (int card : {0, 3}) {
        EXPECT_TRUE(Card(card)->hasReachedMaxLevel) << card;
        EXPECT_EQ(Card(card)->XPBar->XPText->text(), "Max level") << card;
        EXPECT_FLOAT_EQ(Card(card)->XPBar->XPBar->fillAmount(), 1.0f) << card;
    }
}

TEST_F(ReportCards, APlayerHoldingAWholeLevelOfXPSeesTheBarJustShortOfFull) {
    const auto& table = LevelXPValues::XPValues();
    // The table holds running totals, so what one level needs is the difference between two
    // neighbouring entries.
    const int64_t need = table[3] - table[2];
    // Stores 40 more than the level needs, to show that the surplus is cut on the card and not in
    // the inventory.
    PlayerInventoryManager::Instance()->SetPlayerXP(need + 40);
    ui->SetPlayerLevelChange(2, 3);
    // The three empty places must be accepted; the card for the first of them is then checked for
    // its empty-slot view.
    ui->SetFriendlyTeamData({CaddieManager::Instance()->PlayerSOReference, nullptr, nullptr, nullptr}, {0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(Card(0)->currentXP, need);
    // The card caps the XP at the level's need, then shows one less so the bar cannot look full.
    // Were the need 100, the stored 140 would give 100 here and 99 on the bar.
    EXPECT_EQ(Card(0)->XP, need - 1);
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetPlayerXP(), need + 40) << "the stored XP stays as the run earned it";
    EXPECT_TRUE(Card(1)->EmptySlotObject->activeSelf());
}

TEST_F(ReportCards, MilestonePrizesPopUpOnceWhenTheCoursePageFirstOpens) {
    AfterActionCourseScript* page = ui->GetCourseScript();
    // The flag and the prizes are set before the report opens, as the page acts on them when its
    // tab is first shown.
    page->shouldDisplayItems = true;
    page->previewItemRewards = {ItemDataHolder(catalogue.materials[0], 5, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true)};
    ShowReport();
    EXPECT_FALSE(popUp->ItemHolder->activeSelf()) << "not before the course page opens";
    ui->SwapTabs(AfterActionReportUI::COURSE_TAB);
    EXPECT_TRUE(popUp->ItemHolder->activeSelf());
    EXPECT_EQ(popUp->itemData.size(), 1u);
    // Closed by hand first, so that finding it hidden after the return to the tab means it was not
    // opened again.
    popUp->ExitUI();
    ui->SwapTabs(AfterActionReportUI::PARTY_TAB);
    ui->SwapTabs(AfterActionReportUI::COURSE_TAB);
    EXPECT_FALSE(popUp->ItemHolder->activeSelf()) << "shown once";
}

}  // namespace

namespace {

// The level line is read at a glance on a phone: as large as the card's name, shrinking only as far
// as the widest level change needs to stay on one line.
TEST_F(ReportCards, LevelLineIsAsLargeAsTheNameAndStaysOnOneLine) {
    // The player's card stands for the others; its line is given each text in turn and measured
    // without a frame between.
    engine::Text* line = Card(0)->OldNewLevel.get();
    const float room = scene_widgets::RectOf(line->gameObject())->rect().width;
    const float name = Card(0)->CaddieName->fontSize();
    // The last case holds the widest numbers a player can reach. It alone is allowed to shrink, so
    // fullSize is false there.
    const struct {
        int from, to;
        bool fullSize;
    } cases[] = {{0, 1, true}, {3, 5, true}, {7, 7, true}, {LevelXPValues::PLAYER_MAX_LEVEL - 1, LevelXPValues::PLAYER_MAX_LEVEL, false}};
    for (const auto& c : cases) {
        line->SetText(AfterActionFriendlyXPCard::LevelText(c.from, c.to));
        // The size after fitting, not the one asked for: the text may shrink to stay within its
        // box.
        const float size = line->appliedFontSize();
        if (c.fullSize) {
            EXPECT_FLOAT_EQ(size, name) << line->text();
        }
        // Applies to the shrunk case too: however wide the text, it must keep more than three
        // quarters of the name's size.
        EXPECT_GT(size, name * 0.75f) << line->text() << " stays readable";
        EXPECT_EQ(line->textInfo().lineCount, 1) << line->text();
        // The half unit of slack absorbs rounding in the measured widths.
        EXPECT_LE(line->preferredWidth(), room + 0.5f) << line->text();
    }
    // The bar's own level and XP captions: larger than they were (half the base size) and on one line.
    XPLoadingBarUI* bar = Card(0)->XPBar.get();
    // Each caption is tried with a short and a long text, as a size that fits "Lv. 1" may not fit
    // "Lv. 500".
    const std::pair<engine::Text*, std::string> captions[] = {{bar->CurrentLevel.get(), "Lv. 1"},
                                                              {bar->CurrentLevel.get(), "Lv. 500"},
                                                              {bar->XPText.get(), "Max level"},
                                                              {bar->XPText.get(), "1234567"}};
    for (const auto& [caption, text] : captions) {
        caption->SetText(text);
        EXPECT_GT(caption->appliedFontSize(), scene_widgets::FONT * 0.5f) << text;
        EXPECT_EQ(caption->textInfo().lineCount, 1) << text;
        // Each caption is measured against its own box, since the level and the XP text have
        // separate ones.
        EXPECT_LE(caption->preferredWidth(), scene_widgets::RectOf(caption->gameObject())->rect().width + 0.5f) << text;
    }
}

}  // namespace
