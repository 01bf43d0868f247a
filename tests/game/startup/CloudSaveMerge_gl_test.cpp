// The conflict screen drawn for real, its PNG written beside the test program: both slots show a
// body, the choose button of a cloud copy of another version is greyed and its notice shown.
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/EventManager.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/CloudSaveMergeBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "game/startup/CloudSaveMergeUIManager.h"
#include "tests/game/town/TownContent.h"
#include "tests/support/LocalServicesScope.h"
#include "tests/support/gl/GlTest.h"

using namespace game;

namespace {

class CloudSaveMergeGl : public testing_support::GlTest {
protected:
    CloudSaveMergeGl() : GlTest(540, 960) {}
};

TEST_F(CloudSaveMergeGl, BothSlotsDrawTheirCharacter) {
    // The content path belongs to the engine as a whole, so the old value is kept here and put
    // back as the last step. Tests run later in the same process would otherwise look for their
    // content in the town folder.
    const std::string oldContent = engine::Application::contentPath();
    engine::Application::SetContentPath(town_test::ContentDir().string());
    CloudSaveAdapter::Reset();
    {
        // This inner block ends the life of the services before the adapter is reset and the
        // content path restored below.
        testing_support::LocalServicesScope services(engine::Application::persistentDataPath());
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->gameObject()->SetTag("MainCamera");
        cam->clearFlags = engine::CameraClearFlags::SolidColor;
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        engine::GameObject* catalogue = engine::GameObject::Create("Catalogue");
        catalogue->AddComponent<ItemReferenceManager>();
        catalogue->AddComponent<CaddieManager>();
        catalogue->AddComponent<PlayerInventoryManager>();
        cloud_merge::Built screens = cloud_merge::Build(scene_widgets::OverlayCanvas("Canvas"));
        Step();
        PlayerSaveLoad device = PlayerInventoryManager::NewPlayerRecord();
        // A known colour gives the pixel check below exact numbers to look for: red 0xD4 is 212
        // and green 0x9A is 154.
        device.PlayerBodyCosmetics.cosmeticData[0].userChosenColor = "D49A6AFF";
        // Copied after the colour is set, so both slots must show the same skin and one expected
        // colour serves for both.
        PlayerSaveLoad cloud = device;
        cloud.currentAppVersion = "1.031r";
        services::SavedGameMetadata meta;
        meta.totalPlayTimeSeconds = 93780;
        screens.manager->SetConflictSelectionData(SaveLoad<PlayerSaveLoad>::SaveToCloud(device), meta,
                                                  SaveLoad<PlayerSaveLoad>::SaveToCloud(cloud), meta);
        StepFrames(40);
        // On Linux /proc/self/exe links to the running program. Resolving it puts the picture
        // beside the executable, whatever the working directory is.
        std::filesystem::path file = std::filesystem::canonical("/proc/self/exe").parent_path() / "cloud_conflict.png";
        EXPECT_TRUE(engine::Renderer::Instance().CaptureScreenshot(file.string()));
        engine::Texture2D px(1, 1);
        ASSERT_TRUE(engine::Renderer::Instance().ReadScreen(px));
        // The skin of each slot's head, between the eyes.
        for (CloudSaveUI* slot : {screens.manager->localDataUI, screens.manager->remoteDataUI}) {
            // The head's world centre is used as a pixel position without conversion, which holds
            // as long as one unit of the overlay canvas is one screen pixel.
            engine::Vector3 head = static_cast<engine::RectTransform*>(slot->fsl->HeadImage->transform())->worldCenter();
            engine::Color c = px.GetPixel(static_cast<int>(head.x), static_cast<int>(head.y) + 2);
            // The tolerance of 0.06 is about 15 steps out of 255, so a red between roughly 197 and
            // 227 passes.
            EXPECT_NEAR(c.r, 0xD4 / 255.0f, 0.06f);
            EXPECT_NEAR(c.g, 0x9A / 255.0f, 0.06f);
        }
    }
    CloudSaveAdapter::Reset();
    engine::Application::SetContentPath(oldContent);
}

}  // namespace
