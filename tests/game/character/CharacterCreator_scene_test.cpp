// The new-game scene as a player meets it: a random look on the body, tabs and presets, gender,
// shapes, continue writing the new game (player record first) and going back to the title.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "game/caddies/CaddieManager.h"
#include "game/character/CharacterCreator.h"
#include "game/character/CharacterCreatorSaveLoad.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/core/GameColors.h"
#include "game/items/ItemReferenceManager.h"
#include "game/items/PlayerObject.h"
#include "game/persistence/SaveLoad.h"
#include "game/scenes/SceneList.h"
#include "game/ui/ScrollSnap.h"
#include "tests/game/town/TownContent.h"
#include "tests/support/EngineTest.h"

namespace fs = std::filesystem;
using namespace game;
using F = SaveLoadFileNames;
using Parts = CosmeticBodyParts;

namespace {

constexpr auto P = SaveLoadFolderNames::PERSISTENT_DATA_FOLDER;


// Each test starts inside the loaded scene, with one frame already run. The tests drive the
// creator through its public methods and then compare two things: the stored look in
// tempCosmeticData and what the layered body shows. The creator pointer is borrowed from the
// scene, so it is of use only while that scene is loaded.
class CharacterCreatorScene : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content path is shared by the whole program, so the old one is kept here and put
        // back in TearDown for the tests that follow.
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(town_test::ContentDir().string());
        // LoadSceneNow finds the scene by name, so the scenes have to be registered first.
        RegisterScenes(engine().scenes());
        engine().scenes().LoadSceneNow("CharacterCreatorScene");
        // One frame passes before the creator is looked up, so the tests see it as it stands after
        // its opening frame.
        Step();
        creator = engine::Object::FindObjectOfType<CharacterCreator>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use creator
        // without checking it again.
        ASSERT_TRUE(creator);
        ASSERT_TRUE(creator->PlayerObject) << "the creator draws the catalogue's player";
    }
    void TearDown() override {
        // The engine is torn down while the test content path is still set. Only then does the old
        // path return.
        EngineTest::TearDown();
        engine::Application::SetContentPath(oldContent_);
    }
    // The data is looked up afresh on each call, so the same call before and after a change reads
    // both states. The enum value is the index and is not range checked.
    const CharacterCosmeticAssets& Part(Parts p) const { return creator->tempCosmeticData->cosmeticData[static_cast<size_t>(p)]; }
    CharacterCreator* creator = nullptr;
    std::string oldContent_;
};

TEST_F(CharacterCreatorScene, ANewCharacterOpensWithARandomLookDrawnOnTheBody) {
    FriendlySpriteLayering* body = creator->fsl;
    const auto& hairShapes = ItemReferenceManager::Instance()->HairObjects;
    ASSERT_FALSE(hairShapes.empty());
    // An index of 0 or more names a preset, while -1 marks a colour that comes from none.
    EXPECT_GE(Part(Parts::SKIN).colorPresetIdx, 0) << "the skin is a preset";
    EXPECT_GE(Part(Parts::HAIR).colorPresetIdx, 0);
    EXPECT_EQ(body->HairImage->sprite(), hairShapes[static_cast<size_t>(Part(Parts::HAIR).assetIdx)]->ObjectSprite);
    EXPECT_EQ(body->HeadImage->color(), Part(Parts::SKIN).GetCosmeticColor());
    EXPECT_EQ(body->EyebrowsImage->color(), Part(Parts::HAIR).GetCosmeticColor()) << "brows follow the hair";
    ASSERT_TRUE(body->EyeImage->sprite()) << "the face parts are drawn, not blank squares";
    ASSERT_TRUE(body->EyebrowsImage->sprite());
    // The other gender's part is stored clear, with no preset.
    const Parts other = creator->tempCosmeticData->isMale ? Parts::LIPS : Parts::BEARD;
    EXPECT_EQ(Part(other).userChosenColor, "00000000");
    EXPECT_EQ(Part(other).colorPresetIdx, -1);
    EXPECT_FALSE(creator->CancelButton->activeSelf());
    EXPECT_FALSE(creator->ResetButton->activeSelf());
    // Only the tile of the drawn shape is outlined, also after another random look.
    auto outlined = [](const std::vector<CharacterCreatorStyleObject*>& tiles) {
        // The indices of the outlined tiles are all gathered, not just the first. A tile left
        // outlined from an earlier look would make the list longer and fail the comparison.
        std::vector<int> on;
        for (size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i]->outline->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    };
    // The first pass checks the opening look and the next three check a fresh random one. The look
    // made at the end of the last pass is not compared.
    for (int look = 0; look < 4; ++look) {
        // The braces build a list of one element. With round brackets, shape 3 would mean three
        // zeros instead of the single value 3.
        EXPECT_EQ(outlined(creator->HairObjectUI), std::vector<int>{Part(Parts::HAIR).assetIdx}) << look;
        EXPECT_EQ(outlined(creator->BeardObjectUI), std::vector<int>{Part(Parts::BEARD).assetIdx}) << look;
        creator->RandomizeData();
    }
    // One part tab is selected; the others, opened before or not, all look unselected.
    creator->SetNewCosmeticButton(static_cast<int>(Parts::HAIR));
    for (int i = 0; i < COSMETIC_BODY_PART_COUNT; ++i) {
        const CosmeticCreatorButtons& tab = creator->CosmeticButtons[static_cast<size_t>(i)];
        const bool selected = i == static_cast<int>(Parts::HAIR);
        EXPECT_EQ(tab.CosmeticButton->color(), selected ? GameColors::BUTTON_SELECTED : GameColors::BUTTON_UNSELECTED) << i;
        EXPECT_EQ(tab.CosmeticText->color(), selected ? engine::Color::white() : GameColors::TEXT_UNSELECTED) << i;
    }
}

TEST_F(CharacterCreatorScene, PresetsPickerAndGenderKeepTheirColours) {
    // The random look may be of either gender, so the test settles on male before it works on the
    // beard.
    creator->ChangeGender(true);
    creator->SetNewCosmeticButton(static_cast<int>(Parts::BEARD));
    creator->ColorPresetCallback(5);
    EXPECT_EQ(Part(Parts::BEARD).colorPresetIdx, 5) << "picking a preset keeps its index";
    // This is a copy, so the later comparison is against the colour as it was before the gender
    // changed.
    const std::string beard = Part(Parts::BEARD).userChosenColor;
    // Coming back to the part, a preset index of 5 with 9 presets scrolls the grid to 1 - 6/9.
    creator->SetNewCosmeticButton(static_cast<int>(Parts::SKIN));
    creator->SetNewCosmeticButton(static_cast<int>(Parts::BEARD));
    // Index 5 is the sixth of nine, so the grid sits 6/9 of the way down. Position 1 is the top,
    // which gives about 0.333.
    EXPECT_NEAR(creator->ColorPresetScroll->verticalNormalizedPosition(), 1.0f - 6.0f / 9.0f, 0.02f);

    creator->ChangeGender(false);
    // Changing gender only makes the beard transparent on the body. The stored part is untouched,
    // unlike in a random look, where the other gender's part is itself stored clear.
    EXPECT_EQ(creator->fsl->BeardImage->color().a, 0.0f) << "a female shows no beard";
    EXPECT_EQ(Part(Parts::BEARD).userChosenColor, beard) << "but keeps its colour";
    creator->ChangeGender(true);
    EXPECT_NEAR(creator->fsl->BeardImage->color().r, Part(Parts::BEARD).GetCosmeticColor().r, 0.01f);

    creator->SetNewCosmeticButton(static_cast<int>(Parts::EYES));
    // A preset is picked first so that the part holds index 2. The -1 found below then proves that
    // moving the picker cleared it.
    creator->ColorPresetCallback(2);
    creator->colorPickerUI->SetColor(engine::Color(0.1f, 0.2f, 0.9f, 1));
    EXPECT_EQ(Part(Parts::EYES).colorPresetIdx, -1) << "moving the picker after a preset is a free pick";
    EXPECT_NEAR(creator->fsl->EyeImage->color().b, Part(Parts::EYES).GetCosmeticColor().b, 0.01f);

    creator->SetNewCosmeticButton(static_cast<int>(Parts::HAIR));
    creator->ToggleStyleTab(true);
    // The style list gets some frames after its tab opens and before it is told to move.
    StepFrames(30);
    // Index 1 is used below, so the catalogue needs at least two hair shapes.
    ASSERT_GT(ItemReferenceManager::Instance()->HairObjects.size(), 1u);
    creator->spHair->MoveToSpecificIndex(1, 0.05f);
    // The shape is taken when the list comes to rest, not when the move is asked for, so frames
    // must pass before the check.
    StepFrames(30);
    EXPECT_EQ(Part(Parts::HAIR).assetIdx, 1) << "the shape a style list comes to rest on is the hair's";
    EXPECT_EQ(creator->fsl->HairImage->sprite(), ItemReferenceManager::Instance()->HairObjects[1]->ObjectSprite);
}

TEST_F(CharacterCreatorScene, ContinueWritesTheNewGameAndGoesBackToTheTitle) {
    // A female body with lip preset 1 is set up so that the saved record has known values to be
    // checked against.
    creator->ChangeGender(false);
    creator->SetNewCosmeticButton(static_cast<int>(Parts::LIPS));
    creator->ColorPresetCallback(1);
    auto* writer = engine::Object::FindObjectOfType<CharacterCreatorSaveLoad>();
    ASSERT_TRUE(writer);
    // The look is confirmed first and the save comes after it, in the order a player would press
    // the buttons.
    creator->ConfirmCosmetics();
    ASSERT_TRUE(writer->ContinueButton());
    // Both records are loaded again through SaveLoad, so the checks cover what was stored and not
    // the creator's own data.
    auto player = SaveLoad<PlayerSaveLoad>::Load(P, F::PLAYER_SAVE_DATA);
    auto tutorial = SaveLoad<TutorialSaveData>::Load(P, F::TUTORIAL_PROGRESS_DATA);
    ASSERT_TRUE(player && tutorial);
    EXPECT_EQ(player->playerGold, 900);
    EXPECT_EQ(player->playerLevel, 1);
    EXPECT_FALSE(player->PlayerBodyCosmetics.isMale);
    EXPECT_EQ(player->PlayerBodyCosmetics.cosmeticData[static_cast<size_t>(Parts::LIPS)].colorPresetIdx, 1);
    const ItemReferenceManager& catalogue = *ItemReferenceManager::Instance();
    ASSERT_EQ(player->PlayerEquips.size(), 8u);
    ASSERT_TRUE(catalogue.PlayerStartingWeapon && catalogue.PlayerStartingBodyArmor);
    ASSERT_EQ(catalogue.EmptyItems.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        // Slot 0 expects the starting weapon and slot 2 the starting armour, each with a count of
        // 1. Any other slot expects the empty item of the same index with a count of 0, so slot 1
        // is compared with EmptyItems[1].
        const EquippableItems* want = i == 0 ? catalogue.PlayerStartingWeapon : i == 2 ? catalogue.PlayerStartingBodyArmor : catalogue.EmptyItems[i];
        EXPECT_EQ(player->PlayerEquips[i].itemType, static_cast<int>(want->TypeOfItem)) << i;
        EXPECT_EQ(player->PlayerEquips[i].itemHiddenIndex, want->hiddenIndex) << i;
        EXPECT_EQ(player->PlayerEquips[i].itemCount, i == 0 || i == 2 ? 1 : 0) << i;
        EXPECT_EQ(player->PlayerEquips[i].itemLevel, 0) << i;
    }
    // A cosmetic slot may be null. If it is filled, level -1 is required.
    for (const auto& look : player->PlayerCosmetics) EXPECT_TRUE(!look || look->itemLevel == -1);
    // A GUID in text form has 32 hex digits and 4 hyphens, which makes 36 characters.
    EXPECT_EQ(player->saveGUID.size(), 36u);
    EXPECT_FALSE(tutorial->tutorialIsCompleted);
    EXPECT_EQ(tutorial->tutorialSceneName, "HomeTownTutorial");
    // This builds a second record from the same writer, and it comes before the frames below, in
    // which the scene that holds the writer is left.
    EXPECT_NE(writer->SavePlayerData().saveGUID, player->saveGUID) << "every build has its own identifier";

    // The change to the title is not expected at once, so a few frames are run before the active
    // scene is read.
    StepFrames(10);
    EXPECT_EQ(engine().scenes().activeSceneName(), "TitleScene");
}

// No scene is loaded here, so a search for a creator finds none.
class CharacterCreatorSaveLoadAlone : public testing_support::EngineTest {};

TEST_F(CharacterCreatorSaveLoadAlone, WithoutACreatorTheDefaultBodyLookIsWritten) {
    CharacterCreatorSaveLoad writer;
    const CosmeticCreatorSaveLoad look = writer.SavePlayerData().PlayerBodyCosmetics;
    EXPECT_TRUE(look.isMale);
    // Each part must have the same defaults: shape 0, no preset, and white as six hex digits with
    // no alpha pair.
    for (const auto& part : look.cosmeticData) {
        EXPECT_EQ(part.assetIdx, 0);
        EXPECT_EQ(part.colorPresetIdx, -1);
        EXPECT_EQ(part.userChosenColor, "FFFFFF");
    }
}

}  // namespace
