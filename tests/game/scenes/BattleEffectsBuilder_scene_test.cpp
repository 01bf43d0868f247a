// The battle canvas's effects as the scene builds them: texts that play out and go, projectiles
// ready in their pool, and a log panel that shows what its writer wrote.
#include "game/battle/ui/BattleLog.h"
#include "game/battle/ui/CombatTextManager.h"
#include "game/battle/ui/InDepthBattleUIEntitySelection.h"
#include "game/battle/ui/ProjectileManager.h"
#include "game/battle/ui/RotationOrbs.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/scenes/BattleEffectsBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace game;

// Builds slots and a log panel through battle_effects inside BuildObject, as a scene would, and
// then uses them without any fight. The slot tests set the text anchor, spawn texts by hand and
// watch the canvas's child count, since each floating text is a child of the canvas for as long as
// it plays. The log test writes through the writer and reads the result from the panel's rows.
class BattleEffectsBuilderTest : public testing_support::EngineTest {};

TEST_F(BattleEffectsBuilderTest, ASlotsTextsPlayOutAndItsProjectilesWaitInThePool) {
    XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
    engine::GameObject* canvas = nullptr;
    battle_effects::SlotEffects fx;
    engine::BuildObject([&] {
        canvas = scene_widgets::OverlayCanvas("Battle Canvas");
        auto* slot = scene_widgets::Panel("Slot", canvas, {0.5f, 0.5f}, {100, 0}, {200, 200});
        auto* anchor = scene_widgets::Panel("Anchor", slot, {0.5f, 1.0f}, {}, {10, 10});
        fx = battle_effects::AttachSlotEffects(slot, anchor, scene_widgets::RectOf(canvas));
        return canvas;
    });
    ASSERT_NE(fx.texts, nullptr);
    // One text entry per combat text type, so a new type without its entry fails here.
    EXPECT_EQ(static_cast<int>(fx.texts->CombatTexts.size()), COMBAT_TEXT_TYPE_COUNT);
    EXPECT_EQ(fx.projectiles->ProjectilePool.size(), 4u);
    fx.texts->SetCombatTextAnchorPosition();
    // Counted after the slot's own objects exist, so the difference is the floating texts alone:
    // one more after the spawn, none once it has played out.
    const int before = canvas->transform()->childCount();
    fx.texts->SpawnNewCombatText({"25", CombatTextTypes::DAMAGE});
    EXPECT_EQ(canvas->transform()->childCount(), before + 1);
    // The extra 0.2 s leaves room for the frames between a text's end and its removal from the
    // canvas.
    world().StepSeconds(battle_effects::COMBAT_TEXT_SECONDS + 0.2f);
    EXPECT_EQ(canvas->transform()->childCount(), before);
    EXPECT_GT(fx.orbs->GetTotalTimers(), 0.0f);
}

TEST_F(BattleEffectsBuilderTest, AnAilmentsNameReadsClearOfTheHitsNumberThatBroughtIt) {
    XPGoldDropBoostManager::Instance()->currentBattleSpeedMultiplier = 1.0f;
    engine::GameObject* canvas = nullptr;
    battle_effects::SlotEffects fx;
    engine::BuildObject([&] {
        canvas = scene_widgets::OverlayCanvas("Battle Canvas");
        auto* slot = scene_widgets::Panel("Slot", canvas, {0.5f, 0.5f}, {0, 0}, {200, 200});
        // A point anchor in the middle of the slot gives both texts the same starting place, so
        // only the spawner's own spacing can keep them apart.
        auto* anchor = scene_widgets::Panel("Anchor", slot, {0.5f, 0.5f}, {}, {0, 0});
        fx = battle_effects::AttachSlotEffects(slot, anchor, scene_widgets::RectOf(canvas));
        return canvas;
    });
    fx.texts->SetCombatTextAnchorPosition();
    const int before = canvas->transform()->childCount();
    // A burning strike: its damage, then the ailment's name, as the damage pipeline sends them.
    fx.texts->SpawnNewCombatText({"15", CombatTextTypes::DAMAGE});
    fx.texts->SpawnNewCombatText({"Burn", CombatTextTypes::BURN});
    world().StepSeconds(0.06f);
    // Checked before the loop because the children are fetched by index: the number sits at
    // `before` and the ailment's name right after it, in spawn order.
    ASSERT_EQ(canvas->transform()->childCount(), before + 2);
    // Both rise as they fade; they stay apart all the way.
    for (int sample = 0; sample < 4; ++sample) {
        // The samples fall at about 0.06, 0.21, 0.36 and 0.51 s after the spawn, and both texts
        // must still be on the canvas at the last one.
        SCOPED_TRACE(sample);
        const engine::Rect damage = battle_screen_test::DrawnUnder(canvas->transform()->GetChild(before)->gameObject()).box;
        const engine::Rect burn = battle_screen_test::DrawnUnder(canvas->transform()->GetChild(before + 1)->gameObject()).box;
        // An empty box overlaps nothing, so without these width checks the test would pass with no
        // text drawn.
        ASSERT_GT(damage.width, 0.0f);
        ASSERT_GT(burn.width, 0.0f);
        EXPECT_FALSE(damage.Overlaps(burn)) << "the number covered the ailment's name";
        world().StepSeconds(0.15f);
    }
}

TEST_F(BattleEffectsBuilderTest, TheLogPanelShowsWhatTheWriterWroteWhenOpened) {
    InDepthBattleUIEntitySelection* writer = nullptr;
    engine::BuildObject([&] {
        auto* canvas = scene_widgets::OverlayCanvas("Battle Canvas");
        writer = battle_effects::BuildBattleLogPanel(canvas);
        return canvas;
    });
    // Written before the panel is first switched on, so the line has to be kept until the panel
    // opens and shows it.
    writer->EntityReceiveHealing("Hero", "12");
    BattleLog* log = writer->battleLog.get();
    log->gameObject()->SetActive(true);
    ASSERT_EQ(log->Entries.size(), 30u);
    EXPECT_EQ(log->Entries[0]->GetEntry(), "<color=#FFEC00>Hero</color> received <gradient=HealGradient>12</gradient> healing.");
    // The 30 rows exist from the start and only those with a line are switched on: one line
    // written, so row 0 shows and row 1 stays hidden.
    EXPECT_TRUE(log->Entries[0]->gameObject()->activeSelf());
    EXPECT_FALSE(log->Entries[1]->gameObject()->activeSelf());
}

}  // namespace
