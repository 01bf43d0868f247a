// Reward codes on their own screen: typing on the on-screen keyboard, the published codes in upper
// case, redeeming once per player record, the refusals and their messages, and the hand-out.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "game/core/EventManager.h"
#include "game/items/ItemRewardManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/MoreItemsPopUpScript.h"
#include "game/live/CodeRewardManager.h"
#include "game/scenes/RewardCodesBuilder.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/LocalServicesScope.h"

using namespace game;

namespace {

// Builds the code screen together with the pop-up that shows what a code gave, a registry holding
// gems as its single reward, and five published codes. Tests mostly go through Redeem and Error,
// which act like a player typing and reading.
class RewardCodes : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        standIns = std::make_unique<testing_support::LocalServicesScope>(world().dataDir().string());
        // The gem placeholder the pop-up shows gems with.
        ItemReferenceManager* refs = catalogue.Install();
        refs->HardCurrencyReference = catalogue.Own<Materials>();
        refs->HardCurrencyReference->hiddenIndex = -1;
        testing_support::MakeObjectWith<EventManager>("Events");
        gems.rType = RewardType::GEMS;
        gems.rewardName = "Gems";
        engine::GameObject* registryObj = engine::GameObject::Create("Rewards");
        registryObj->SetActive(false);
        // Published codes name a reward by its position in this list. Gems sit at 0, so {0, 5.0f}
        // means 5 gems, and position 7 does not exist.
        registryObj->AddComponent<ItemRewardManager>()->AllRewardItems = {&gems};
        registryObj->SetActive(true);
        engine::GameObject* canvas = scene_widgets::OverlayCanvas("Canvas");
        engine::BuildObject([&] {
            popUp = MoreItemsPopUpScript::Build(canvas);
            return popUp->gameObject();
        });
        engine::BuildObject([&] {
            codes = BuildRewardCodes(canvas, nullptr, nullptr, nullptr);
            return codes->gameObject();
        });
        CodeRewardCloudData published;
        // "abc" and "Abc" become the same code in upper case, and the first one wins, so ABC gives
        // 5 gems and not 9. BROKEN points at a reward the registry lacks.
        published.RewardData = {{{{0, 5.0f}}, "abc"}, {{{0, 2.0f}, {0, 3.0f}}, "TWICE"}, {{{7, 1.0f}}, "BROKEN"},
                                {{{0, 9.0f}}, "Abc"}, {{{0, 1.0f}}, "SPENT"}};
        codes->LoadCurrentRewards(published);
        // Redeemed in an earlier session: the loaded player record lists it.
        PlayerInventoryManager::Instance()->usedRewardCodes.usedRewards = {"SPENT"};
        codes->ToggleUI(true);
    }
    void TearDown() override {
        // The world goes first, while the local services its objects may use still exist.
        EngineTest::TearDown();
        standIns.reset();
    }
    void Type(const std::string& text) {
        // Sends one character per call, as the keys of the on-screen keyboard do.
        for (char c : text) codes->AddChar(std::string(1, c));
    }
    /// Types and submits `text`; the gems it gave.
    int64_t Redeem(const std::string& text) {
        // Returns the difference, so gems from an earlier code in the same test do not count.
        const int64_t before = PlayerInventoryManager::Instance()->GetPlayerHardCurrency();
        Type(text);
        // Submitting empties the typed code even after a refusal: BROKEN, typed right after the
        // refused SPENT, is reported on its own.
        codes->SubmitCode();
        return PlayerInventoryManager::Instance()->GetPlayerHardCurrency() - before;
    }
    // A hidden pop-up counts as no error, whatever text it still holds.
    std::string Error() const { return codes->errorPopUp->activeSelf() ? codes->errorPopUpMessage->text() : std::string(); }

    std::unique_ptr<testing_support::LocalServicesScope> standIns;
    itemtest::TestCatalogue catalogue;
    RewardItemObject gems;
    MoreItemsPopUpScript* popUp = nullptr;
    CodeRewardManager* codes = nullptr;
};

TEST_F(RewardCodes, TypingStopsAtTwentyFourCharactersSpacesCountAndDeletingNothingIsHarmless) {
    codes->DeleteCharacter();
    EXPECT_EQ(codes->currentCode->text(), "");
    Type("ABCDEFGHIJ");
    codes->AddSpace();
    // Ten letters and the space make 11, so 13 more fit: K to W are taken, and X, Y and Z are
    // dropped.
    Type("KLMNOPQRSTUVWXYZ");
    EXPECT_EQ(codes->currentCode->text(), "ABCDEFGHIJ KLMNOPQRSTUVW");
    EXPECT_EQ(codes->currentCode->text().size(), 24u);
    codes->DeleteCharacter();
    EXPECT_EQ(codes->currentCode->text(), "ABCDEFGHIJ KLMNOPQRSTUV");
    codes->ToggleUI(false);
    codes->ToggleUI(true);
    EXPECT_EQ(codes->currentCode->text(), "") << "opening the screen clears the code";
}

TEST_F(RewardCodes, TheKeyboardTypesAndSubmits) {
    engine::Transform* keyboard = codes->transform()->Find("Panel/Keyboard");
    ASSERT_NE(keyboard, nullptr);
    // Presses the real buttons, found by name, so the wiring from key to code is covered too,
    // which Type bypasses.
    for (const char* key : {"A", "B", "C", "Submit"}) keyboard->Find(key)->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(PlayerInventoryManager::Instance()->GetPlayerHardCurrency(), 5);
    EXPECT_EQ(codes->currentCode->text(), "");
}

TEST_F(RewardCodes, ACodeRedeemsOncePerPlayerRecordInUpperCaseOnly) {
    EXPECT_EQ(Redeem("abc"), 0);
    EXPECT_EQ(Error(), "Code abc is not valid!");
    // Closed here so that the empty Error() after the next code shows that no new message
    // appeared.
    codes->HideErrorPopUp();
    EXPECT_EQ(Redeem("ABC"), 5) << "published as abc, kept under ABC; the second ABC is not used";
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Redeem("ABC"), 0);
    EXPECT_EQ(Error(), "Code ABC has already been used!");
    // The list is compared in order: the newly used ABC stands before SPENT, which was there
    // first.
    EXPECT_EQ(PlayerInventoryManager::Instance()->usedRewardCodes.usedRewards, (std::vector<std::string>{"ABC", "SPENT"}))
        << "the player record keeps it spent";
    // An empty code is refused like an unknown one, leaving two spaces in the message where the
    // code would be.
    EXPECT_EQ(Redeem(""), 0);
    EXPECT_EQ(Error(), "Code  is not valid!");
}

TEST_F(RewardCodes, ACodeUsedInTheStoredRecordIsRefusedAndAnUnknownRewardHoldsTheCodeBack) {
    EXPECT_EQ(Redeem("SPENT"), 0);
    EXPECT_EQ(Error(), "Code SPENT has already been used!");
    // The code is published, but its reward position 7 is unknown, so the player gets the same
    // answer as for a code that does not exist.
    EXPECT_EQ(Redeem("BROKEN"), 0);
    EXPECT_EQ(Error(), "Code BROKEN is not valid!");
}

TEST_F(RewardCodes, TwoRewardsOfOneItemShowAsOneRowWithTheirSum) {
    // The code lists gems twice, 2 and 3. The wallet gets 5, and the pop-up merges both into one
    // row.
    EXPECT_EQ(Redeem("TWICE"), 5);
    ASSERT_EQ(popUp->itemData.size(), 1u);
    EXPECT_EQ(popUp->itemData[0].GetCount(), 5);
}

TEST_F(RewardCodes, WithoutAConfigurationEveryCodeIsNotValid) {
    // Loading replaces the codes from SetUp instead of adding to them, so ABC, worth 5 gems
    // before, is now unknown.
    codes->LoadCurrentRewards(CodeRewardCloudData{});
    EXPECT_EQ(Redeem("ABC"), 0);
    EXPECT_EQ(Error(), "Code ABC is not valid!");
}

}  // namespace
