// The golf scene dresses the ball in the look of the player's equipped ball item.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/render/MeshRenderer.h"
#include "game/courses/CourseRunRecords.h"
#include "game/golf/BallScript.h"
#include "game/items/Item.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

using Folder = SaveLoadFolderNames;
using File = SaveLoadFileNames;

class BallLook : public testing_support::GameTest {
protected:
    // Starts from an empty data store, so the only save records the scene can find are the ones
    // Play writes.
    BallLook() : GameTest({.shippedContent = true, .freshDataStore = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        world().AddScene(GOLF_SCENE, BuildGolfPrototypeScene);
    }
    // A run of course 0 with the given ball (rarity) in the player's ball slot, or none.
    BallScript* Play(int ballRarity) {
        // The records go to disk before the scene is loaded, because the scene reads the run and
        // the player from there as it starts. Saving them after LoadSceneNow would leave the ball
        // without its item.
        CourseTEMPData run;
        run.activeCourse = 0;
        EXPECT_TRUE(SaveLoad<CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        EXPECT_TRUE(SaveLoad<GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        PlayerSaveLoad player = PlayerInventoryManager::NewPlayerRecord();
        // Rarity 0 is a real ball, the common one, so "no ball" has to be a negative number.
        if (ballRarity >= 0) {
            ItemSaveData row;
            row.itemCourseLocation = static_cast<int>(CourseDropLocation::GOLF_BALL);
            row.itemRarity = ballRarity;
            row.itemType = static_cast<int>(ItemType::BALL);
            row.itemCount = 1;
            player.PlayerEquips[AllGameConstants::BALL] = row;
        }
        EXPECT_TRUE(SaveLoad<PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));
        engine().scenes().LoadSceneNow(GOLF_SCENE);
        Step();
        auto* gm = engine::Object::FindObjectOfType<GameManager>();
        // Null when the scene has no manager or the manager no ball, so callers check the result
        // before they use it.
        return gm ? gm->bs.get() : nullptr;
    }
    // Needs a ball with a mesh renderer that has at least one material. Both tests assert ball->ms
    // before they call it.
    engine::Color FirstColor(BallScript* ball) {
        return ball->ms->sharedMaterials().front()->GetColor("_Color");
    }
};

TEST_F(BallLook, TheBallWearsTheEquippedBallsLookByItsRarity) {
    struct Case {
        int rarity;
        bool animated;
    };
    // One rarity for each way the look is chosen: 0 takes CommonColor, 2 takes NormalColor and 4
    // the animated colour. Each round loads the scene anew, so the ball pointer of the round
    // before must not be kept.
    for (Case c : {Case{0, false}, Case{2, false}, Case{4, true}}) {
        SCOPED_TRACE(c.rarity);
        BallScript* ball = Play(c.rarity);
        ASSERT_TRUE(ball && ball->ms);
        const auto* item = dynamic_cast<const Ball*>(ItemReferenceManager::Instance()->GetItem(c.rarity, static_cast<int>(ItemType::BALL), 0));
        ASSERT_TRUE(item);
        const engine::Color expected = c.animated ? item->lookAnimatedColor : (c.rarity == 0 ? item->CosmeticData.CommonColor : item->CosmeticData.NormalColor);
        const engine::Color got = FirstColor(ball);
        EXPECT_NEAR(got.r, expected.r, 1e-3f);
        EXPECT_NEAR(got.g, expected.g, 1e-3f);
        EXPECT_NEAR(got.b, expected.b, 1e-3f);
        // Rotation data is what sets the animated look apart: it must be filled for rarity 4 and
        // empty for 0 and 2.
        EXPECT_EQ(ball->ballCosmeticRotationData.empty(), !c.animated);
    }
}

TEST_F(BallLook, WithoutABallItemTheBallKeepsItsPlainLook) {
    BallScript* ball = Play(-1);
    ASSERT_TRUE(ball && ball->ms);
    const engine::Color got = FirstColor(ball);
    // White adds up to 1 + 1 + 1 = 3, so a tint that takes from any channel lowers the sum.
    EXPECT_NEAR(got.r + got.g + got.b, 3.0f, 1e-3f);  // the white ball it was built with
    EXPECT_TRUE(ball->ballCosmeticRotationData.empty());
}

}  // namespace
