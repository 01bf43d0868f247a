// The town's cloud-copy screens: the play time read-out, the two slots of a conflict filled from
// each side's player record (a cloud copy of another version cannot be chosen), and the upload
// after a course run, once, and never without one.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/caddies/CaddieManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/PlayerObject.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/persistence/CloudSaveAdapter.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/CloudSaveMergeBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "game/startup/CloudSaveMergeUIManager.h"
#include "tests/game/town/TownContent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalServicesScope.h"
#include "services/Services.h"

using namespace game;

namespace {

// Listens in the place of the real upload: the tests count how often SAVE_CLOUD_DATA is raised,
// not what reaches the cloud.
class UploadCounter : public engine::Component {
public:
    int uploads = 0;
    void Heard(const EventPayload&) { ++uploads; }
};

class CloudSaveMergeScene : public testing_support::EngineTest {
protected:
    // The order matters: the content path is set before the catalogue's components are added, and
    // the event manager and catalogue exist before the screens are built. The closing step gives
    // the new components a frame before a test touches them.
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(town_test::ContentDir().string());
        CloudSaveAdapter::Reset();
        services_ = std::make_unique<testing_support::LocalServicesScope>(engine::Application::persistentDataPath());
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        engine::GameObject* catalogue = engine::GameObject::Create("Catalogue");
        catalogue->AddComponent<ItemReferenceManager>();
        catalogue->AddComponent<CaddieManager>();
        catalogue->AddComponent<PlayerInventoryManager>();
        screens = cloud_merge::Build(scene_widgets::OverlayCanvas("Canvas"));
        Step();
    }
    // The world goes first, so its components are gone before the services they may call. The
    // adapter's shared state and the content path come last, ready for the next test.
    void TearDown() override {
        EngineTest::TearDown();
        services_.reset();
        CloudSaveAdapter::Reset();
        engine::Application::SetContentPath(oldContent_);
    }
    cloud_merge::Built screens;
    std::unique_ptr<testing_support::LocalServicesScope> services_;
    std::string oldContent_;
};

TEST(CloudSaveUIPlayTime, ShowsWholeDaysHoursAndMinutes) {
    // Parts are cut off, not rounded: 93780 s is 86400 + 7200 + 180, so 1d 2h 3m, while 59.9 s
    // still shows no minute and 86399 s stays one second short of a day.
    const std::pair<double, const char*> cases[] = {{93780, "1d 2h 3m"}, {0, "0d 0h 0m"}, {59.9, "0d 0h 0m"}, {86399, "0d 23h 59m"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(CloudSaveUI::FormatPlayTime(seconds), text) << seconds;
}

TEST_F(CloudSaveMergeScene, EachSlotShowsItsOwnCopyAndACopyOfAnotherVersionCannotBeChosen) {
    ItemReferenceManager& catalogue = *ItemReferenceManager::Instance();
    // Without this check the weapon comparisons below could pass by matching one null with
    // another.
    ASSERT_TRUE(catalogue.PlayerStartingWeapon);
    PlayerSaveLoad device = PlayerInventoryManager::NewPlayerRecord();
    device.playerGold = 1234567;
    device.playerHardCurrency = 42;
    PlayerSaveLoad cloud = PlayerInventoryManager::NewPlayerRecord();
    cloud.playerGold = 5;
    // The version is the one change that should lock the cloud slot; the device record keeps the
    // version a new record gets.
    cloud.currentAppVersion = "1.031r";
    services::SavedGameMetadata deviceMeta, cloudMeta;
    deviceMeta.totalPlayTimeSeconds = 93780;
    cloudMeta.totalPlayTimeSeconds = 60;

    CloudSaveMergeUIManager* manager = screens.manager;
    // Both records go in as the encoded text a cloud copy holds, device side first, so the screen
    // has to decode them as it would real data.
    manager->SetConflictSelectionData(SaveLoad<PlayerSaveLoad>::SaveToCloud(device), deviceMeta, SaveLoad<PlayerSaveLoad>::SaveToCloud(cloud),
                                      cloudMeta);
    Step();
    ASSERT_TRUE(manager->ConflictCanvas->activeSelf());
    CloudSaveUI* mine = manager->localDataUI;
    CloudSaveUI* theirs = manager->remoteDataUI;
    // The expected text comes from the same formatter, so this checks which record feeds which
    // slot and not the number format itself.
    EXPECT_EQ(mine->GoldText->text(), HelperFunctions::FormatNumber(1234567));
    EXPECT_EQ(mine->GemText->text(), HelperFunctions::FormatNumber(42));
    EXPECT_EQ(theirs->GoldText->text(), HelperFunctions::FormatNumber(5));
    EXPECT_EQ(mine->TimePlayed->text(), "1d 2h 3m");
    EXPECT_TRUE(mine->remoteButton->interactable());
    EXPECT_FALSE(mine->DisableButtonText->activeSelf());
    EXPECT_FALSE(theirs->remoteButton->interactable()) << "a cloud copy of another version";
    EXPECT_TRUE(theirs->DisableButtonText->activeSelf());
    // The slot dresses its own copy of the player; the live player is left as it was.
    ASSERT_TRUE(mine->DisplayedPlayer());
    EXPECT_EQ(mine->DisplayedPlayer()->EntityWeapon, catalogue.PlayerStartingWeapon);
    EXPECT_EQ(mine->DisplayedPlayer()->Helmet, catalogue.EmptyItems[1]);
    EXPECT_EQ(mine->InventorySlots[0]->GetItem(), catalogue.PlayerStartingWeapon);
    // The live player is fetched separately to show that filling the slots did not put the saved
    // weapon on it.
    auto* live = dynamic_cast<PlayerObject*>(CaddieManager::Instance()->PlayerSOReference);
    ASSERT_TRUE(live);
    EXPECT_NE(live->EntityWeapon, catalogue.PlayerStartingWeapon);

    // Choosing asks first; "No" leaves everything as it was.
    manager->SelectSaveOption(MERGE_DATA_SELECTED::REMOTE_DATA);
    EXPECT_TRUE(manager->ConfirmationUI->activeSelf());
    // False stands for "No": both the question and the blocker behind it must close, or the player
    // could not choose again.
    manager->ConfirmSelectedSaveOption(false);
    EXPECT_FALSE(manager->ConfirmationUI->activeSelf());
    EXPECT_FALSE(manager->ScreenBlocker->activeSelf());
}

TEST_F(CloudSaveMergeScene, TheTownUploadsOnceAfterACourseRunAndNotOtherwise) {
    // Switches the local game service to the account, using one string for both of its arguments,
    // then steps the world until the service reports the sign-in, as it may take some frames.
    auto signIn = [&](const std::string& account) {
        services_->standIns().game->SwitchAccount(account, account);
        services::Services::Game().SignIn(false, {});
        testing_support::StepUntil(world(), [] { return services::Services::Game().IsSignedIn(); });
    };
    signIn("A");
    // The inventory's user must match the signed-in account before the upload is expected; the
    // last part of the test breaks this match by signing in as B.
    PlayerInventoryManager::Instance()->SetUserID("A");
    auto* counter = engine::GameObject::Create("Counter")->AddComponent<UploadCounter>();
    EventManager::StartListening(AllGameEvents::SAVE_CLOUD_DATA, EventHandler::Of(counter, &UploadCounter::Heard));
    ASSERT_TRUE(services::Services::Game().IsSignedIn());

    screens.manager->SetHasTempData(false);
    screens.manager->HandleCloudData();
    EXPECT_EQ(counter->uploads, 0) << "no course run, no upload";
    // The device identifier is found among the cloud values even though no upload was asked for.
    EXPECT_EQ(services::Services::Cloud().GetString("deviceID"), engine::Application::deviceUniqueIdentifier());

    screens.manager->SetHasTempData(true);
    // The temp data flag is what differs from the call above, so the single upload is owed to it.
    screens.manager->HandleCloudData();
    EXPECT_EQ(counter->uploads, 1);
    EXPECT_TRUE(screens.manager->LoadingUI->activeSelf());

    // Another account signed in: nothing is uploaded.
    signIn("B");
    // The inventory still belongs to A while B is signed in, so the count has to stay at 1.
    screens.manager->HandleCloudData();
    EXPECT_EQ(counter->uploads, 1);
}

}  // namespace
