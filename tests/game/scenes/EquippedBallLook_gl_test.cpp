// A golf run started as the player starts it (the save manager wakes before the item catalogue)
// draws the ball in the equipped ball's colour. Writes ball_look_rare.png to the build folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/assets/DataStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/golf/BallScript.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/UiDriver.h"
#include "tests/support/gl/GlTest.h"

using namespace game;

namespace {

// Combines a real GL window with the game's own setup. The game part is held in an optional
// because it must start after the GL part and end before it, which base classes or plain members
// would not allow here.
class BallLookGl : public testing_support::GlTest {
protected:
    BallLookGl() : GlTest(270, 480) {}
    void SetUp() override {
        GlTest::SetUp();
        // An assertion that fails in the base SetUp only returns from that function, so without
        // this check the game would be set up on a screen that did not open.
        if (HasFatalFailure()) return;
        setup_.emplace(testing_support::GameSetupOptions{.shippedContent = true, .freshDataStore = true});
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp, while the GL side still exists.
        setup_.reset();
        GlTest::TearDown();
    }
    std::optional<testing_support::GameSetup> setup_;
};

TEST_F(BallLookGl, TheEquippedRareBallIsDrawnInItsColour) {
    using Folder = SaveLoadFolderNames;
    using File = SaveLoadFileNames;
    CourseTEMPData run;
    run.activeCourse = 0;
    ASSERT_TRUE(SaveLoad<CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(SaveLoad<GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    // Built by hand: asking the inventory for a new record would wake a catalogue before the scene.
    PlayerSaveLoad player;
    // The slots have to exist before one is indexed below. The remaining ones keep their default
    // rows.
    player.PlayerEquips.resize(AllGameConstants::NUMBER_OF_EQUIP_SLOTS);
    ItemSaveData row;
    row.itemCourseLocation = static_cast<int>(CourseDropLocation::GOLF_BALL);
    row.itemRarity = static_cast<int>(Rarities::RARE);
    row.itemType = static_cast<int>(ItemType::BALL);
    row.itemCount = 1;
    player.PlayerEquips[AllGameConstants::BALL] = row;
    ASSERT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));

    world().AddScene(GOLF_SCENE, BuildGolfPrototypeScene);
    // The three records are on disk by now, and the scene wakes its managers in its own order
    // while loading. That order is what this test is about, so nothing before this line may touch
    // the inventory or the item catalogue.
    engine().scenes().LoadSceneNow(GOLF_SCENE);
    Step();
    auto* gm = engine::Object::FindObjectOfType<GameManager>();
    ASSERT_TRUE(gm && gm->bs && gm->bs->ms);
    testing_support::UiDriver ui(world());
    // The question must be answered and the preview skipped before the picture is taken. The
    // frames stepped after that let the view settle on the ball.
    ui.Click(ui.FindButtonWithText("Yes"));
    gm->coursePrefab->SkipPreview();
    StepFrames(120);

    const auto* rare = dynamic_cast<const Ball*>(ItemReferenceManager::Instance()->GetItem(2, static_cast<int>(ItemType::BALL), 0));
    ASSERT_TRUE(rare);
    // Compares pointers: the saved row must resolve to the very object the catalogue returns,
    // which also ties the literal 2 above to Rarities::RARE in the row.
    ASSERT_EQ(PlayerInventoryManager::Instance()->PlayerEquipment[AllGameConstants::BALL].GetItem(), rare);
    const engine::Color tint = gm->bs->ms->sharedMaterials().front()->GetColor("_Color");
    // Compares the lead of blue over red and not the channels themselves, so a change that lifts
    // both equally does not matter: 0.9 - 0.2 and 1.0 - 0.3 both give 0.7.
    EXPECT_NEAR(tint.b - tint.r, rare->CosmeticData.NormalColor.b - rare->CosmeticData.NormalColor.r, 1e-3f);
    // Drawn: the ball's pixels lean to blue, where the plain ball is white.
    engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    // Gives the ball's centre in pixels of the 270 by 480 screen, the same coordinates GetPixel
    // takes below.
    const engine::Vector3 at = cam->WorldToScreenPoint(gm->bs->transform()->position());
    engine::Texture2D px(1, 1);
    ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
    EXPECT_TRUE(engine::Renderer::Instance().CaptureScreenshot("ball_look_rare.png"));
    // Looks at a square of 7 by 7 pixels around the centre, 49 in all. A pixel counts when blue
    // leads red by more than 0.25, which white or grey cannot do as their lead is 0. At least 11
    // must count, which leaves room for highlights and for the background at the edges.
    int blue = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const engine::Color c = px.GetPixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            blue += c.b - c.r > 0.25f ? 1 : 0;
        }
    EXPECT_GT(blue, 10);
}

}  // namespace
