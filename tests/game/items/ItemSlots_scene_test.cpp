// The item slot and the two inventory cells: the count, the level pips, the prestige badge, the
// gloves' tint and picture, the equipment cell's placeholder and customise button, and the
// inventory cell's better/worse mark and end-of-list fade.
#include <gtest/gtest.h>

#include "game/core/GameColors.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/items/ui/InventoryUIHolder.h"
#include "game/items/ui/InventoryUIHolderDynamicScroll.h"
#include "game/items/ui/ItemSlotBuilder.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/SceneWidgets.h"
#include "tests/game/items/ItemTestCatalogue.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// These tests build the plain item slot and its two cell variants from templates and read back
// what each shows for a given stack. Most of them reuse one slot for several items, so they also
// prove that nothing of the former item stays behind. Equipment cells are filled through
// SetNewEquipment and report presses through callbacks. Inventory cells are first configured with
// a stack and an index, and then asked to compare it with what the player wears.
class ItemSlots : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalogue.Install();
        // The templates must be registered before Make can instantiate them by name.
        item_slot::Register();
    }
    template <class T = DisplayItemInfo>
    T* Make(const char* templateName = item_slot::TEMPLATE, engine::GameObject* parent = nullptr) {
        return engine::Templates::Instantiate(templateName, parent)->GetComponent<T>();
    }
    // Hidden pips are skipped, so the length of the result is the number of pips the rarity allows
    // and the green ones give the level.
    static std::vector<std::string> Pips(const DisplayItemInfo& slot) {
        std::vector<std::string> out;
        for (const auto& pip : slot.ItemLevelUI) {
            if (!pip->gameObject()->activeSelf()) continue;
            out.push_back(pip->color() == DisplayItemInfo::PIP_FILLED ? "green" : "gray");
        }
        return out;
    }
    itemtest::TestCatalogue catalogue;
};

TEST_F(ItemSlots, CountReadsEWhenEquippedAndShowsOnlyAboveOne) {
    DisplayItemInfo* slot = Make();
    struct Case {
        int64_t count;
        bool equipped;
        std::string text;
        bool shown;
    };
    // Being equipped wins over the count, so a single worn item still shows its "E". A lone unworn
    // item gets the text "1" but keeps it hidden. Thousands are shortened without trailing zeros:
    // 5250 becomes 5.25K and 1500 becomes 1.5K.
    const Case cases[] = {{1, true, "E", true},
                          {1, false, "1", false},
                          {2, false, "2", true},
                          {5250, false, "5.25K", true},
                          {1500, false, "1.5K", true}};
    for (const Case& c : cases) {
        slot->SetNewItemInfo(catalogue.sword, 0, c.count, c.equipped, 0);
        EXPECT_EQ(slot->ItemCountText->text(), c.text) << c.count;
        EXPECT_EQ(slot->ItemCountText->gameObject()->activeSelf(), c.shown) << c.count;
        const float room = scene_widgets::RectOf(slot->ItemCountText->gameObject())->rect().width;
        EXPECT_LE(slot->ItemCountText->preferredWidth(), room) << c.text << " fits on one line in the slot";
    }
    // Carries on from the last case: 1500 + 1 = 1501, and taking away 1500 leaves 1, which hides
    // the text again.
    slot->IncCount();
    EXPECT_EQ(slot->GetCount(), 1501);
    slot->DecreaseCount(1500);
    EXPECT_FALSE(slot->ItemCountText->gameObject()->activeSelf());
}

TEST_F(ItemSlots, PipsFollowTheRarityAndFillUpToTheLevel) {
    auto* mythic = catalogue.Equipment<Helmet>(ItemType::HELMET, Rarities::MYTHIC);
    auto* cosmetic = catalogue.Equipment<Helmet>(ItemType::HELMET, Rarities::COSMETIC);
    DisplayItemInfo* slot = Make();
    using V = std::vector<std::string>;
    slot->SetNewItemInfo(catalogue.helmet, 1, 1, false, 0);  // RARE
    EXPECT_EQ(Pips(*slot), (V{"green", "gray"}));
    // Level 4 fills the whole row, so no gray pip remains.
    slot->SetNewItemInfo(mythic, 4, 1, false, 0);
    EXPECT_EQ(Pips(*slot), (V{"green", "green", "green", "green"}));
    // A cosmetic shows no pips even though a level of 2 is passed in. The slot had four a moment
    // ago, so they must be switched off and not just left uncoloured.
    slot->SetNewItemInfo(cosmetic, 2, 1, false, 0);
    EXPECT_TRUE(Pips(*slot).empty());
    slot->SetNewItemInfo(catalogue.materials[0], 0, 3, false, 0);
    EXPECT_TRUE(Pips(*slot).empty());
    EXPECT_EQ(slot->RarityOutline->color(), GameColors::RARITY_OUTLINES()[static_cast<size_t>(catalogue.materials[0]->Rarity)]);
    slot->SetNewItemInfo(mythic, 0, 1, false, 0);
    EXPECT_EQ(slot->RarityBackground->color(), GameColors::RARITY_BACKGROUNDS()[static_cast<size_t>(Rarities::MYTHIC)]);
}

TEST_F(ItemSlots, PrestigeBadgeAndGlovesLook) {
    DisplayItemInfo* slot = Make();
    // The badge is the parent of the number; hiding only the text would leave an empty badge on
    // the slot.
    engine::GameObject* badge = slot->PrestigeCount->transform()->parent()->gameObject();
    slot->SetNewItemInfo(catalogue.sword, 0, 1, false, 0);
    EXPECT_FALSE(badge->activeSelf());
    slot->SetNewItemInfo(catalogue.sword, 0, 1, false, 2);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(slot->PrestigeCount->text(), "2");

    auto* gloves = catalogue.Equipment<Gloves>(ItemType::GLOVES, Rarities::COMMON);
    // The picture's own colour is white and the gloves' colour red, so the red found below can
    // only come from GlovesColor.
    gloves->ItemSprite = {"gloves", engine::Color(1, 1, 1, 1), "GL"};
    gloves->GlovesColor = engine::Color(1, 0, 0, 1);
    slot->SetNewItemInfo(gloves, 0, 1, false, 0);
    EXPECT_EQ(slot->Item->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(slot->Item->sprite(), ItemPictures::For(gloves->ItemSprite, PictureSlot::GLOVES));
    EXPECT_EQ(slot->ItemLabel->text(), "") << "the picture says what it is";
    // Anything else is its own picture, untinted.
    catalogue.sword->ItemSprite.color = engine::Color(0, 0, 1, 1);
    // The same slot must drop the red tint. The sword's blue belongs to its picture, so the image
    // itself is drawn with plain white.
    slot->SetNewItemInfo(catalogue.sword, 0, 1, false, 0);
    EXPECT_EQ(slot->Item->color(), engine::Color::white());
    EXPECT_EQ(slot->Item->sprite(), ItemPictures::For(catalogue.sword->ItemSprite, PictureSlotOf(*catalogue.sword)));
    EXPECT_NE(slot->Item->sprite(), ItemPictures::For(gloves->ItemSprite, PictureSlot::GLOVES));
}

TEST_F(ItemSlots, EquipmentCellShowsThePlaceholderAndOffersCustomisingOnlyForRealItems) {
    engine::GameObject* room = engine::GameObject::CreateWith<engine::RectTransform>("Equipment");
    std::vector<InventoryUIHolder*> cells;
    // The order of creation matters: a cell's place under the parent decides which equipment type
    // its customise button reports.
    for (int i = 0; i < 6; ++i) cells.push_back(Make<InventoryUIHolder>(item_slot::EQUIPMENT_CELL_TEMPLATE, room));
    std::vector<int> customised;
    for (InventoryUIHolder* cell : cells) cell->InitCosmeticButton([&](int type) { customised.push_back(type); });

    InventoryUIHolder* helmetCell = cells[1];
    // A placeholder item stands for an empty helmet slot. Asking for the customise button is then
    // not enough; it stays unusable until a real item arrives.
    helmetCell->SetNewEquipment(ItemDataHolder(catalogue.empty[1], 1, true, 0, ItemBuildPaths::HEALTH_MAIN, 0, false), true);
    helmetCell->SetCustomizeButtonActive(true);
    EXPECT_TRUE(helmetCell->emptyIconImage->activeSelf());
    EXPECT_FALSE(helmetCell->cosmeticInspectionCallback->interactable());

    helmetCell->SetNewEquipment(ItemDataHolder(catalogue.helmet, 1, true, 2, ItemBuildPaths::HEALTH_MAIN, 1, false), true);
    // The marker is set after the equipment, because a change of item type clears it.
    helmetCell->SetCosmetic(true);
    helmetCell->SetCustomizeButtonActive(true);
    EXPECT_FALSE(helmetCell->emptyIconImage->activeSelf());
    EXPECT_TRUE(helmetCell->cosmeticInspectionCallback->interactable());
    EXPECT_TRUE(helmetCell->gameObject()->GetChild(AllGameConstants::HIERARCHY_COSMETIC_ICON_INDEX)->activeSelf());
    helmetCell->cosmeticInspectionCallback->Press();
    EXPECT_EQ(customised, std::vector<int>{static_cast<int>(ItemType::HELMET)});
    // The same type again keeps the cosmetic marker; another type clears it.
    helmetCell->SetNewEquipment(ItemDataHolder(catalogue.helmet, 1, true, 2, ItemBuildPaths::HEALTH_MAIN, 1, false), true);
    EXPECT_TRUE(helmetCell->isCosmetic);
    helmetCell->SetNewEquipment(ItemDataHolder(catalogue.armour, 1, true, 0, ItemBuildPaths::HEALTH_MAIN, 0, false), true);
    EXPECT_FALSE(helmetCell->isCosmetic);

    // The ring cell (fifth) has no cosmetic looks.
    cells[4]->SetNewEquipment(ItemDataHolder(catalogue.helmet, 1, true, 0, ItemBuildPaths::HEALTH_MAIN, 0, false), true);
    cells[4]->cosmeticInspectionCallback->Press();
    EXPECT_EQ(customised.size(), 1u);

    std::vector<const Item*> pressed;
    helmetCell->SetCallback([&](const ItemDataHolder& stack, bool equipped) {
        EXPECT_TRUE(equipped);
        pressed.push_back(stack.GetItem());
    });
    // Armour was the last item put in this cell, so the callback must hand over that stack and not
    // the earlier helmet.
    helmetCell->InvokeCallback();
    EXPECT_EQ(pressed, std::vector<const Item*>{catalogue.armour});
}

TEST_F(ItemSlots, AnEquipmentCellsPictureStaysCentredFromOneItemToTheNext) {
    InventoryUIHolder* cell = Make<InventoryUIHolder>(item_slot::EQUIPMENT_CELL_TEMPLATE);
    engine::RectTransform* rect = scene_widgets::RectOf(cell->gameObject());
    // The walk starts at the placeholder and goes on to real items in the same cell, so an offset
    // or size kept from one picture would show up on the next.
    for (Item* item : std::vector<Item*>{catalogue.empty[0], catalogue.sword, catalogue.helmet}) {
        cell->SetNewEquipment(ItemDataHolder(item, 1, true, 0, ItemBuildPaths::HEALTH_MAIN, 0, false), true);
        engine::RectTransform* picture = cell->Item->rectTransform();
        EXPECT_NEAR(picture->position().x, rect->position().x, 0.01f) << item->id;
        EXPECT_NEAR(picture->position().y, rect->position().y, 0.01f) << item->id;
        // The picture may be narrower than the cell but must not spill over its sides.
        EXPECT_LE(picture->rect().width, rect->rect().width) << item->id;
    }
}

TEST_F(ItemSlots, InventoryCellComparesWithTheWornItemAndFadesPastTheEnd) {
    auto* cell = Make<InventoryUIHolderDynamicScroll>(item_slot::INVENTORY_CELL_TEMPLATE);
    auto better = std::make_shared<engine::Sprite>();
    auto worse = std::make_shared<engine::Sprite>();
    // The order is fixed: the first sprite means better, the second worse.
    cell->AtAGlanceSprites = {better, worse};
    PlayerInventoryManager* inventory = PlayerInventoryManager::Instance();
    inventory->PlayerEquipment[0] = ItemDataHolder(catalogue.sword, 1, true, 1, ItemBuildPaths::ATTACK_MAIN, 0, true);
    const int worn = inventory->PlayerEquipment[0].GetTotalStats();
    // The comparison needs a real total on the worn side, otherwise the three cases below would
    // prove nothing.
    ASSERT_GT(worn, 0);

    struct Case {
        int level;
        int opacity;
        const engine::Sprite* sprite;
    };
    // Level 1 ties the worn sword, level 3 beats it, level 0 falls short.
    for (Case c : {Case{1, 0, nullptr}, Case{3, 1, better.get()}, Case{0, 1, worse.get()}}) {
        // Cleared on each pass, because a tie leaves the sprite alone and would otherwise still
        // show one from before.
        cell->atAGlanceInfo->SetSprite(nullptr);
        ItemDataHolder stack(catalogue.sword2, 1, false, c.level, ItemBuildPaths::ATTACK_MAIN, 0, true);
        cell->ConfigureCell(&stack, 3);
        cell->UpdateAtAGlance();
        EXPECT_EQ(cell->atAGlanceAnimation->currentOpacity, static_cast<float>(c.opacity)) << c.level;
        EXPECT_EQ(cell->atAGlanceInfo->sprite().get(), c.sprite) << c.level;
    }
    EXPECT_EQ(cell->Index(), 3);
    EXPECT_EQ(cell->cg->alpha, 1.0f);

    ItemDataHolder locked(catalogue.materials[0], 4, false, 0, ItemBuildPaths::HEALTH_MAIN, 0, true);
    // One toggle turns the fresh, unlocked stack into a locked one.
    locked.ToggleLocked();
    cell->ConfigureCell(&locked, 4);
    EXPECT_TRUE(cell->lockIcon->activeSelf());
    // The last case left the worse mark visible. A material has no stats to compare, so the update
    // has to hide it.
    cell->UpdateAtAGlance();
    EXPECT_EQ(cell->atAGlanceAnimation->currentOpacity, 0.0f);

    // A null stack means the index lies past the end of the list. The cell is then made invisible,
    // and its input is switched off separately so that an unseen cell takes no taps.
    cell->ConfigureCell(nullptr, 9);
    EXPECT_EQ(cell->cg->alpha, 0.0f);
    EXPECT_FALSE(cell->cg->interactable);
    EXPECT_FALSE(cell->cg->blocksRaycasts);
}

}  // namespace
