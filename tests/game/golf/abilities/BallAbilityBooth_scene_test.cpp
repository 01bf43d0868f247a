// The ball booth's rules on a small catalogue: the free-token budget, the equip refusals and
// their limits, equipping, upgrading and resetting, and what the two views show of a record.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "game/golf/abilities/BallAbilityNewAlterationUI.h"
#include "game/golf/abilities/BallAbilitySlotPreviewUI.h"
#include "game/golf/abilities/BallAbilityUpgradeAlterationUI.h"
#include "game/progression/HiddenStat.h"
#include "game/scenes/BallAbilityBoothBuilder.h"
#include "game/town/BallAbilityCustomizationManager.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/UiDriver.h"

using namespace game;
using Slot = BallAlterationSlots;

namespace {

// Both refusal texts are read from the manager, so rewording them there does not break the
// comparisons below.
constexpr const char* MAX_IN_USE = BallAbilityCustomizationManager::MAX_IN_USE_TEXT;
constexpr const char* NO_TOKENS = BallAbilityCustomizationManager::NOT_ENOUGH_TOKENS_TEXT;
// Slot numbers in the form the manager's calls take. The same numbers index DiagramButtons and
// DiagramDisablers, so a change here also changes which widget a test looks at.
constexpr int ABILITY = 0, BATTLE = 1, MISC_1 = 2, MISC_2 = 3, UPGRADE_1 = 4, UPGRADE_2 = 5;

// A row is token cost, value, shot cooldown, and its position is the level. For example {3, 0.15f,
// 1.0f} as the second row means that level 1 costs 3, gives 15 % and carries a cooldown of 1.
BallAlterationLevel Axis(std::vector<AlterationLevel> rows, bool percent = false, std::string sprite = "axis_x") {
    BallAlterationLevel a;
    a.alterationLevels = std::move(rows);
    a.isPercent = percent;
    a.alterationLevelSprite = std::move(sprite);
    return a;
}

// Holds the loadout records and token counts that the manager reads, next to the built screen. A
// test first writes records with Fill, then calls Show so that the budget is worked out from them,
// and then drives the manager and its views directly.
class Booth : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(1080, 1920, 60);
        jump.abilityName = "Jump Putt";
        jump.unlockIndex = 2;
        jump.AbilitySprite = "ability_jump_putt";
        smash.abilityName = "Smash Putt";
        smash.AbilitySprite = "ability_smash_putt";
        BallAlterationCatalogue& c = catalogue;
        // The catalogue refers to the two abilities by address, so jump and smash have to stay
        // alive while it is in use. Their order fixes the indexes the tests use: 0 is jump, 1 is
        // smash.
        c.BallAbilities = {engine::AssetRef<BallAbility>("jump"), engine::AssetRef<BallAbility>("smash")};
        c.BallAbilities[0].Bind(&jump);
        c.BallAbilities[1].Bind(&smash);
        // Buffs cost 2 to equip; effectiveness is a percentage going 10 %, 15 %, 25 %, 40 %.
        for (int i = 0; i < HIDDEN_STAT_COUNT; ++i) {
            BuffDebuffAlterations b;
            b.effectiveness = Axis({{2, 0.1f, 1.0f}, {3, 0.15f, 1.0f}, {5, 0.25f, 1.5f}, {8, 0.4f, 2.0f}}, true, "axis_Effectiveness");
            b.durations = Axis({{0, 2.0f, 0.0f}, {1, 3.0f, 0.25f}}, false, "axis_Duration");
            b.alterationName = "Buff " + std::to_string(i);
            c.BuffAlterations.BuffOrDebuffAlterations.push_back(b);
            c.DebuffAlterations.BuffOrDebuffAlterations.push_back(b);
        }
        for (int i = 0; i < 2; ++i) {
            HealManaHealAlterations h;
            h.effectiveness = Axis({{1, 0.5f, 1.0f}, {2, 0.75f, 0.5f}});
            c.healManaAlterations.push_back(h);
        }
        for (int i = 0; i < 5; ++i) c.ailmentAlterations.push_back(AilmentAlterations{});
        for (int i = 0; i < 7; ++i) {
            MiscAlterations m;
            m.effectiveness = Axis({{1, 0.1f, 0.5f}, {1, 0.2f, 0.5f}});
            c.miscAlterations.push_back(m);
        }
        AbilityUpgradeAlterations u;
        // There is one entry per ability and each has two options. Option 0 has three levels
        // starting at a cost of 1, option 1 has a single level for 4. The two options are why a
        // filled ability slot carries the levels {0, 0}.
        u.iterationUpgrades = {Axis({{1, 1.0f, 0.5f}, {2, 1.25f, 0.75f}, {3, 1.5f, 1.0f}}), Axis({{4, 2.0f, 0.2f}})};
        c.upgradeAlterations = {u, u};
        // The heal list comes first in the offered battle list: position 0 is the heal.
        canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::BuildObject([&] {
            screen = scene_widgets::FullPanel("Booth", canvas);
            scene_widgets::Panel("Panel", screen, {0.5f, 0.5f}, {0, 0}, {900, 1100});
            // The booth is built under an inactive screen and stays that way until Show, which
            // leaves room to set the hooks and the loadouts first.
            screen->SetActive(false);
            m = BuildBallAbilityBooth(screen, nullptr);
            return canvas;
        });
        // This is a copy. A test that changes a limit or a row after SetUp has to do it in
        // m->catalogue; a change to the fixture's own catalogue would not reach the manager.
        m->catalogue = catalogue;
        // The hooks read the fixture's members at the time of the call, so a test can change
        // owned, fromCaddies or the records before Show. The caddie hook ignores its argument and
        // gives the same count for any loadout.
        m->playerLoadouts = [this] { return &loadouts; };
        m->GetAbilityTokens = [this] { return owned; };
        m->GetBallAbilityTokensFromCaddies = [this](int) { return fromCaddies; };
        m->GetResetItemCount = [this] { return resets; };
        m->RemoveResetItem = [this] { --resets; };
    }
    void Show() {
        screen->SetActive(true);
        Step();
    }
    // Writes straight into the record without going through the manager, so availableTokens does
    // not move. The levels need one number per axis: the default {0} suits a misc alteration or an
    // upgrade option, while a buff needs {0, 0} for effectiveness and duration.
    void Fill(int loadout, Slot slot, int index, std::vector<int> levels = {0}) {
        loadouts[static_cast<size_t>(loadout)].SetAlterationIndex(slot, index);
        loadouts[static_cast<size_t>(loadout)].SetAllUpgradeData(slot, std::move(levels));
    }
    /// The offered position of a battle index.
    int Position(int battleIndex) const {
        // Equipping takes a position in the offered list, not the battle index itself, and heals
        // come before buffs there. Call this after Show. An index that is not offered gives the
        // list's size, which is past the last valid position.
        const auto& list = m->BattleAlterationIndexes;
        return static_cast<int>(std::find(list.begin(), list.end(), battleIndex) - list.begin());
    }
    std::string Text(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "<none>"; }

    BallAbility jump, smash;
    BallAlterationCatalogue catalogue;
    std::vector<BallAbilityData> loadouts = std::vector<BallAbilityData>(3);
    int64_t owned = 10, fromCaddies = 2, resets = 1;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* screen = nullptr;
    BallAbilityCustomizationManager* m = nullptr;
};

// One image and one label serve both calls, so the second call has to clear the picture the first
// one set. A sprite name without a picture falls back to the label, which shows the part after the
// underscore.
TEST_F(Booth, AnAbilityShowsItsPictureAndAnAlterationItsPlaceholderAfterIt) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Icon");
    auto* image = go->AddComponent<engine::Image>();
    engine::Text* label = scene_widgets::Label(go, "");
    ShowAlterationIcon(image, "ability_jump_putt");
    EXPECT_EQ(image->sprite(), ItemPictures::For({"ability_jump_putt", engine::Color::white(), ""}, PictureSlot::BALL_ABILITY));
    EXPECT_EQ(label->text(), "");
    ShowAlterationIcon(image, "misc_Gold");
    EXPECT_FALSE(image->sprite()) << "the picture does not stay behind the next icon";
    EXPECT_EQ(label->text(), "Gold");
}

// Loadout 0 holds 3 (2 for the buff, 1 for the misc), loadout 1 holds 0 and loadout 2 holds 4 for
// option 1. Abilities cost nothing, so 12 - 7 leaves 5. TokensSpent covers just the viewed
// loadout, hence 3 and not 7.
TEST_F(Booth, FreeTokensAreOwnedPlusCaddiesLessWhatTheLoadoutsHold) {
    Fill(0, Slot::MAIN_BALL_ABILITY, 0, {0, 0});
    Fill(0, Slot::MISC_1, 0);
    Fill(0, Slot::BATTLE, 3, {0, 0});  // 2
    Fill(1, Slot::MAIN_BALL_ABILITY, 1, {0, 0});
    Fill(2, Slot::MAIN_BALL_ABILITY, 1, {0, 0});
    Fill(2, Slot::ABILITY_UPGRADE_1, 1);  // 4
    Show();
    EXPECT_EQ(static_cast<int64_t>(m->availableTokens), 10 + 2 - 3 - 0 - 4);
    EXPECT_EQ(Text(m->slotPreviewUI->TotalTokens), "5");
    EXPECT_EQ(Text(m->slotPreviewUI->TokensSpent), "3");
    EXPECT_EQ(Text(m->slotPreviewUI->SlotText[0]), "Jump Putt");
    EXPECT_EQ(Text(m->slotPreviewUI->SlotText[1]), "Smash Putt") << "an ability sits in one loadout; the data here breaks that";
}

TEST_F(Booth, EquipRefusalsByLimitAndTokens) {
    Fill(0, Slot::MAIN_BALL_ABILITY, 0, {0, 0});
    Fill(1, Slot::MAIN_BALL_ABILITY, 1, {0, 0});
    Fill(2, Slot::MAIN_BALL_ABILITY, 1, {0, 0});
    owned = 0;
    fromCaddies = 0;
    Show();
    // The cases run in order on one manager and nothing is undone between them, so later rows rely
    // on what earlier ones arranged. Moving or removing a row can change the result of those after
    // it.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int loadout, kind, index;
        bool allowed;
        const char* reason;
    };
    const int buff3 = 3;
    // The positions are worked out while this array is built, so Show has to come before it.
    const Case cases[] = {
        {"cost above the free tokens", [&] { m->availableTokens = 1; }, 0, BATTLE, Position(buff3), false, NO_TOKENS},
        {"cost equal to the free tokens", [&] { m->availableTokens = 2; }, 0, BATTLE, Position(buff3), true, ""},
        {"a limit of 3 with two in use",
         [&] {
             // The 9 tokens stay for the remaining cases and cover their costs, so a refusal from
             // here on comes from a limit. The two buffs stay as well, and the next case merely
             // lowers the limit to 2 to turn the same request down.
             m->availableTokens = 9;
             Fill(0, Slot::BATTLE, buff3, {0, 0});
             Fill(1, Slot::BATTLE, buff3, {0, 0});
         },
         2, BATTLE, Position(buff3), true, ""},
        {"a limit of 2 with two in use", [&] { m->catalogue.BuffAlterations.BuffOrDebuffAlterations[3].globalMaxAllowedCount = 2; }, 2, BATTLE,
         Position(buff3), false, MAX_IN_USE},
        {"both misc slots of one loadout count",
         [&] {
             // Loadout 0 uses the same misc alteration twice, which reaches the limit of 2
             // although just one loadout holds it. Loadout 1 is then refused.
             m->catalogue.miscAlterations[4].globalMaxAllowedCount = 2;
             Fill(0, Slot::MISC_1, 4);
             Fill(0, Slot::MISC_2, 4);
         },
         1, MISC_1, 4, false, MAX_IN_USE},
        {"an ability held by another loadout", [] {}, 0, ABILITY, 1, false, MAX_IN_USE},
        {"an option already in the other upgrade slot", [&] { Fill(2, Slot::ABILITY_UPGRADE_1, 0); }, 2, UPGRADE_2, 0, false, MAX_IN_USE},
        {"the other option", [] {}, 2, UPGRADE_2, 1, true, ""},
    };
    for (const Case& c : cases) {
        c.arrange();
        // The request is judged for the loadout being viewed, so this has to be set before asking.
        m->currentSlotViewed = c.loadout;
        const auto r = m->GetReasonForEquip(c.kind, c.index);
        EXPECT_EQ(r.canEquip, c.allowed) << c.what;
        EXPECT_EQ(r.reason, c.reason) << c.what;
    }
}

TEST_F(Booth, EquippingUpgradingAndResettingMoveTheBudgetAndTheDiagram) {
    testing_support::UiDriver ui(world());
    Show();
    // With three empty loadouts this is 10 + 2 = 12.
    const int64_t start = m->availableTokens;
    m->AlterationTypeHolderCallback(ABILITY);
    ASSERT_TRUE(m->newAlterationUI->gameObject()->activeSelf());
    m->newAlterationUI->ConfirmEquip(true);
    EXPECT_TRUE(m->slotPreviewUI->gameObject()->activeSelf()) << "a confirmed equip returns to the preview";
    EXPECT_EQ(loadouts[0].GetSpecificAlteration(Slot::MAIN_BALL_ABILITY).GetAlterationLevels(), (std::vector<int>{0, 0}))
        << "one 0 per upgrade option";
    EXPECT_TRUE(m->slotPreviewUI->DiagramButtons[BATTLE]->interactable()) << "the lesser slots open with an ability";

    // A buff: equipped for row 0's 2; level 0 to 1 costs row 1's 3 in full, 1 to 2 costs 5 - 3.
    m->AlterationTypeHolderCallback(BATTLE);
    // Battle index 8 is turned into its offered position first; passing 8 itself would pick
    // another alteration, since the heals and ailments also have places in that list.
    m->EquipAlteration(BATTLE, Position(8), 2, 2);
    EXPECT_EQ(loadouts[0].GetSpecificAlteration(Slot::BATTLE).GetAlterationLevels(), (std::vector<int>{0, 0}));
    // This local type hides the fixture's Step() for the rest of the test, so Step() here would
    // make a value and not advance a frame.
    struct Step {
        int cost;
        int level;
    };
    for (const Step s : {Step{3, 1}, Step{2, 2}}) {
        m->AlterationTypeHolderCallback(BATTLE);
        ASSERT_TRUE(m->upgradeAlterationUI->gameObject()->activeSelf());
        // Axis 0 is the effectiveness. Level 0 counts as costing 0 in this data, because row 0 was
        // already paid on equipping, so the first difference is 3 - 0.
        const RetrieveAlterationLevelData d = m->SendUpgradeData(BATTLE, 0);
        ASSERT_TRUE(d.GetNewLevel());
        EXPECT_EQ(d.GetNewLevel()->GetTokenCost() - d.GetCurrLevel().GetTokenCost(), s.cost);
        m->upgradeAlterationUI->ConfirmUpgrade(true);
        EXPECT_EQ(loadouts[0].GetSpecificAlteration(Slot::BATTLE).GetAlterationLevel(0), s.level);
    }
    EXPECT_EQ(static_cast<int64_t>(m->availableTokens), start - 2 - 3 - 2);
    // The record's cost is row 0 plus the row reached, 2 + 5; the 3 of the row passed on the way
    // is not added. It matches the 3 and then 2 that were charged step by step.
    EXPECT_EQ(m->catalogue.CalculateSlotTokenCost(loadouts[0]), 2 + 5) << "the running count agrees with the loadout's cost";

    // The reset: one item used, the cost back, the loadout empty and named by its number.
    m->NewSlotClickCallback(1);
    // Going to loadout 1 and back makes loadout 0 the viewed one again, which is the one the reset
    // empties.
    m->NewSlotClickCallback(0);
    m->ResetBallAbilitySlot();
    // The reset asks first, and the record and the count change after this answer. A missing
    // button stops the test here.
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Yes")));
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(static_cast<int64_t>(m->availableTokens), start);
    EXPECT_EQ(Text(m->slotPreviewUI->SlotText[0]), "Empty Slot 1");
    EXPECT_EQ(Text(m->slotPreviewUI->TokensSpent), "0");
    // Without an ability the lesser slots close again, the reverse of what the equip did above.
    EXPECT_FALSE(m->slotPreviewUI->DiagramButtons[BATTLE]->interactable());
    EXPECT_TRUE(m->slotPreviewUI->DiagramDisablers[BATTLE]->activeSelf());
    EXPECT_FALSE(m->resetButton->interactable()) << "no reset item left";
}

TEST_F(Booth, TheCandidatesViewShowsRefusalsAndNAAndALoneCandidateDoesNotScroll) {
    Fill(1, Slot::MAIN_BALL_ABILITY, 1, {0, 0});
    Show();
    BallAbilityNewAlterationUI* view = m->newAlterationUI.get();
    // Loadout 0 is viewed and empty, so jump putt is the first candidate.
    m->AlterationTypeHolderCallback(ABILITY);
    EXPECT_TRUE(view->equipButton->interactable()) << "jump putt is free and not in use";
    EXPECT_EQ(Text(view->equipTokenText->costText), "N/A") << "a free candidate shows N/A";

    m->NewSlotClickCallback(1);
    // The slot is filled this time, and the view then offers just the ability it holds. A battle
    // slot that is filled opens the upgrade view instead.
    m->AlterationTypeHolderCallback(ABILITY);
    EXPECT_FALSE(view->equipButton->interactable()) << "the loadout's own ability cannot be equipped again";
    EXPECT_EQ(Text(view->equipTokenText->costText), "N/A");
    EXPECT_EQ(Text(view->ReasonToNotEquip), MAX_IN_USE);
    EXPECT_EQ(Text(view->AbilityName), "Smash Putt");
    // The ScrollRect sits on the parent of the scrolled panel, so the check goes up one step.
    EXPECT_FALSE(view->list.sp->scrollPnl->parent()->GetComponent<engine::ScrollRect>()->enabled()) << "one candidate, no scrolling";
    EXPECT_TRUE(view->UpgradeListObjects[0]->gameObject()->activeSelf()) << "its upgrade options are listed";
}

TEST_F(Booth, TheUpgradeViewComparesTheLevelsAndStopsAtTheLast) {
    Fill(0, Slot::MAIN_BALL_ABILITY, 0, {0, 0});
    Fill(0, Slot::BATTLE, 5, {0, 0});
    Show();
    BallAbilityUpgradeAlterationUI* view = m->upgradeAlterationUI.get();
    m->AlterationTypeHolderCallback(BATTLE);
    // Four rows make level 3 the last one, so a fresh buff reads 0/3.
    EXPECT_EQ(Text(view->upgradeLevel->currentValue), "0/3");
    EXPECT_EQ(Text(view->upgradeTokenCost->currentValue), "0") << "row 0's cost was paid when equipping";
    EXPECT_EQ(Text(view->upgradeCooldownCost->currentValue), "0");
    // The texts are compared raw, spacing markup included. The change is the difference between
    // the rows, 15 % - 10 % = 5 %.
    EXPECT_EQ(Text(view->upgradeEffectiveness->currentValue), "<size=80%> </size>10%");
    EXPECT_EQ(Text(view->upgradeEffectiveness->newValue), "15%");
    EXPECT_EQ(Text(view->upgradeEffectiveness->changeInValue), "+5%");
    EXPECT_EQ(Text(view->upgradeCostButtonText->costText), "-3");

    // A next row that keeps the cooldown: the new value, no change, no arrow.
    loadouts[0].SetUpgradeData(Slot::BATTLE, 0, 1);
    // Row 2 normally has a cooldown of 1.5, which would show a rise of 0.5 over row 1. The view is
    // opened again below so that it reads the changed row.
    m->catalogue.BuffAlterations.BuffOrDebuffAlterations[5].effectiveness.alterationLevels[2].shotCooldown = 1.0f;
    m->AlterationTypeHolderCallback(BATTLE);
    EXPECT_EQ(Text(view->upgradeCooldownCost->currentValue), "1");
    EXPECT_EQ(Text(view->upgradeCooldownCost->newValue), "1");
    EXPECT_FALSE(view->upgradeCooldownCost->changeInValue->gameObject()->activeSelf());
    EXPECT_FALSE(view->upgradeCooldownCost->upArrow->gameObject()->activeSelf());

    // Tokens gone before the answer: the confirmation only closes.
    view->AttempAlterationUpgrade();
    // Level 1 to 2 costs 5 - 3 = 2, so the budget has to be checked again at the answer and not
    // just when the question opens. The level stays at 1.
    m->availableTokens = 0;
    view->ConfirmUpgrade(true);
    EXPECT_FALSE(view->confirmUpgradeUI->activeSelf());
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_EQ(loadouts[0].GetSpecificAlteration(Slot::BATTLE).GetAlterationLevel(0), 1);

    // Level 3 is the last row, so there is no next level to price or compare: the cost reads N/A
    // and the new value is hidden.
    loadouts[0].SetUpgradeData(Slot::BATTLE, 0, 3);
    m->AlterationTypeHolderCallback(BATTLE);
    EXPECT_EQ(Text(view->canNotUpgradeReason), "Alteration reached maxed level!");
    EXPECT_EQ(Text(view->upgradeCostButtonText->costText), "N/A");
    EXPECT_FALSE(view->upgradeAlterationButton->interactable());
    EXPECT_FALSE(view->upgradeLevel->newValue->gameObject()->activeSelf());
}

}  // namespace
