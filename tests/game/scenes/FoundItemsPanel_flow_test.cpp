// The fight's found-items panel as the player opens it: every slot of a long list lies whole
// inside the panel's window, none cut at its sides, and a tapped slot's tooltip reads over it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseRunRecords.h"
#include "game/items/DropTableContent.h"
#include "game/items/ui/InventoryManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/persistence/GameManagerSaveLoad.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "tests/game/scenes/GolfRunFlowTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace game;
using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

class FoundItemsPanel : public golf_run_test::GolfRunFlowTest {
protected:
    // The base fixture XORs this 3 into the hash of each random stream's key, so another number
    // gives the fight different rolls.
    FoundItemsPanel() : GolfRunFlowTest(3u) {}
};

TEST_F(FoundItemsPanel, EverySlotOfALongListShowsWholeAndATappedOneShowsItsTooltip) {
    CourseTEMPData run;
    // Both records have to be on disk before the scene loads, because the scene's manager reads
    // its run from the store and logs an error when the session record is absent.
    run.sessionType = TypeOfPlay::JUST_BATTLE;
    ASSERT_TRUE(SaveLoad<CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    engine().scenes().LoadSceneNow(GOLF_SCENE);
    Step();
    testing_support::UiDriver ui(world());
    // The question text is looked up as well as the button, so a "Yes" belonging to some other
    // dialog is not pressed. When no question is shown the test simply goes on.
    if (engine::GameObject* yes = ui.FindButtonWithText("Yes"); yes && ui.FindByText("Are you 18 years of age or older?")) {
        ASSERT_TRUE(ui.Click(yes));
        Step();
    }
    auto* gm = engine::Object::FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    BattleManager* bm = gm->BattleManagerRef.get();
    // At most 1200 frames, which is 20 seconds at 60 frames a second. The loop also ends when time
    // runs out, so the assertion after it is what tells a ready party from a timeout.
    for (int i = 0; i < 20 * 60 && bm->GetTurnOwner() != BattleTurnOwner::PARTY_COMMAND; ++i) Step();
    ASSERT_EQ(bm->GetTurnOwner(), BattleTurnOwner::PARTY_COMMAND);

    const DropTableSO* table = DropTableContent::Shared()->Find("rolling_greens_front");
    // Eight is also the least number of visible slots demanded below, so a table that shrank under
    // it stops the test here instead of looking like a panel fault.
    ASSERT_TRUE(table && table->DropTableItems.size() >= 8);
    std::vector<Item*> drops(table->DropTableItems.begin(), table->DropTableItems.end());
    auto* found = engine::Object::FindObjectOfType<InventoryManager>(true);
    ASSERT_NE(found, nullptr);
    found->AddItemsToInventory(drops);
    found->ToggleInventory();
    // The slots need frames to be laid out before their rectangles are measured.
    StepFrames(3);
    ASSERT_TRUE(found->InventoryRootPanel->activeInHierarchy());

    // The slots are children of the scrolled content, so the window is that content's parent.
    // Measuring against the content itself would not show a slot cut off by the window.
    auto* view = static_cast<engine::RectTransform*>(found->InventoryScrollRef->parent());
    const engine::Rect window = view->worldRect();
    int slots = 0;
    for (int i = 0; i < found->InventoryScrollRef->gameObject()->childCount(); ++i) {
        engine::GameObject* slot = found->InventoryScrollRef->gameObject()->GetChild(i);
        // Inactive children are not counted or measured. The index in the messages is the child
        // index, so it can run ahead of the count.
        if (!slot->activeSelf()) continue;
        ++slots;
        const engine::Rect r = static_cast<engine::RectTransform*>(slot->transform())->worldRect();
        // Half a unit of slack absorbs rounding: with the window's left edge at 100, a slot at
        // 99.6 passes and one at 99.4 fails. Height is not compared, so a slot further down the
        // list may lie outside.
        EXPECT_GE(r.xMin(), window.xMin() - 0.5f) << "slot " << i << " is cut at the left";
        EXPECT_LE(r.xMax(), window.xMax() + 0.5f) << "slot " << i << " is cut at the right";
    }
    // Without this count, a panel showing no slots would pass the loop untested.
    EXPECT_GE(slots, 8);

    // A tapped slot shows its item's tooltip over the panel, where the player can read it.
    ASSERT_TRUE(ui.Click(found->InventoryScrollRef->gameObject()->GetChild(0)));
    Step();

    ItemDescriptionPanelFiller* tooltip = gm->itemDescriptionPanel.get();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->gameObject()->activeInHierarchy()) << "the tooltip opens";
    // Being active does not prove the tooltip is on top, so this is checked separately.
    EXPECT_TRUE(ui.Reaches(tooltip->gameObject())) << "and is drawn over the found items";

    // Its smallest text reads near the size of the panel's own title on the phone screen.
    engine::GameObject* title = ui.FindByText("Found Items");
    ASSERT_NE(title, nullptr);
    // Font sizes under differently scaled parents cannot be compared directly: size 40 at scale
    // 0.5 is drawn as 20.
    const auto drawn = [](const engine::Text& t) { return t.fontSize() * t.transform()->lossyScale().y; };
    const float titleSize = drawn(*title->GetComponent<engine::Text>());
    for (const engine::Text* t : {tooltip->itemDescription.get(), tooltip->itemRarity.get(), tooltip->itemName.get()}) {
        ASSERT_NE(t, nullptr);
        // A title drawn at 40 asks for at least 34 from each of the three texts.
        EXPECT_GE(drawn(*t), titleSize * 0.85f) << "a tooltip text of " << drawn(*t) << " beside a title of " << titleSize;
    }
    // Kept whole on the screen at its drawn size.
    StepFrames(2);
    const engine::Rect r = static_cast<engine::RectTransform*>(tooltip->transform())->worldRect();
    engine::Canvas* canvas = engine::Canvas::Enclosing(tooltip->gameObject());
    ASSERT_NE(canvas, nullptr);
    // The root canvas stands for the screen, since the nearest enclosing canvas may be a nested,
    // smaller one.
    const engine::Rect screen = canvas->rootCanvas()->rectTransform()->worldRect();
    EXPECT_GE(r.xMin(), screen.xMin() - 0.5f);
    EXPECT_LE(r.xMax(), screen.xMax() + 0.5f);
}

}  // namespace
