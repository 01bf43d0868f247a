// The cosmetic grid on the shipped catalogue: what each slot lists and in which order, the padded
// last row, silhouettes of looks not yet found, and the pick announced on the bus.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "game/character/CosmeticUIManager.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/ItemReferenceManager.h"
#include "game/ui/ItemPicture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using namespace game;

namespace {

// The path starts from this source file and goes up three folders, so it does not depend on the
// folder the program is run from.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path() / "../../../content";

// It keeps only the latest payload. An empty optional means nothing has been announced yet.
class PickListener : public engine::Component {
public:
    std::optional<std::string> last;
    void Heard(const EventPayload& p) { last = p; }
};

// The grid is built by hand in place of a loaded scene. A call to NewCosmetic fills the manager's
// list and tells the callback the slot type, a step lets the grid lay out its cells, and pressing
// a cell sends an event that the listener records.
class CosmeticGrid : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        oldContent_ = engine::Application::contentPath();
        engine::Application::SetContentPath(kContent.lexically_normal().string());
        // Designer data is cleared before the catalogue is first asked for and again in TearDown,
        // since tests in this fixture change items of the shared catalogue.
        testing_support::ClearDesignerData();
        // The event manager has to exist before StartListening is called at the end of this
        // method.
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        catalogue = ItemReferenceManager::Instance();
        catalogue->EnsureContent();
        // The grid refers to its cell template by name, so the template is registered before the
        // grid is set up.
        CosmeticUIHolder::RegisterTemplate();
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Cosmetics");
        engine::GameObject* view = engine::GameObject::CreateWith<engine::RectTransform>("Grid", root);
        // Four columns of 120 take 480 of the 520 width. A height of 400 shows a little over three
        // rows, so longer lists have to scroll.
        dynamic_cast<engine::RectTransform*>(view->transform())->SetSizeDelta({520, 400});
        grid = view->AddComponent<engine::RecyclingScrollList>();
        engine::GameObject* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view);
        grid->content = dynamic_cast<engine::RectTransform*>(content->transform());
        grid->viewport = dynamic_cast<engine::RectTransform*>(view->transform());
        grid->columnCount = 4;
        grid->cellSize = {120, 120};
        grid->cellTemplate = CosmeticUIHolder::TEMPLATE;
        manager = root->AddComponent<CosmeticUIManager>();
        manager->cosmeticScrollRect = grid;
        // The callback writes into the fixture. The starting value of -1 shows that no slot has
        // been reported yet.
        manager->InitChangingRoomCallback([this](int type) { told = type; });
        listener = engine::GameObject::Create("Listener")->AddComponent<PickListener>();
        EventManager::StartListening(AllGameEvents::SHOW_COSMETIC, EventHandler::Of(listener, &PickListener::Heard));
    }
    void TearDown() override {
        EngineTest::TearDown();
        testing_support::ClearDesignerData();
        engine::Application::SetContentPath(oldContent_);
    }
    CosmeticUIHolder* CellAt(int index) {
        // Cells are reused while scrolling, so a cell is found by the index it now stands for, not
        // by its place in the array. The result is null if the index has no cell at the moment.
        for (const auto& slot : grid->cells())
            if (slot.index == index) return dynamic_cast<CosmeticUIHolder*>(slot.cell);
        return nullptr;
    }
    ItemReferenceManager* catalogue = nullptr;
    engine::RecyclingScrollList* grid = nullptr;
    CosmeticUIManager* manager = nullptr;
    PickListener* listener = nullptr;
    int told = -1;
    std::string oldContent_;
};

TEST_F(CosmeticGrid, ASlotListsItsEmptyLookThenItsKindByRarityThenDropLocation) {
    const auto helmets = CosmeticUIManager::LooksOf(ItemType::HELMET);
    ASSERT_FALSE(helmets.empty());
    // The empty look leads the helmet list. Swords have none: below, each entry must be a real
    // sword with a drop location.
    EXPECT_EQ(helmets.front(), catalogue->EmptyItems[1]);
    const auto swords = CosmeticUIManager::LooksOf(ItemType::SWORD);
    ASSERT_FALSE(swords.empty());
    for (size_t i = 0; i < swords.size(); ++i) {
        EXPECT_EQ(swords[i]->TypeOfItem, ItemType::SWORD) << swords[i]->id;
        EXPECT_NE(swords[i]->CourseDropLocation, CourseDropLocation::NONE) << swords[i]->id;
        // The first entry has nothing before it to compare with, and i - 1 would wrap round at
        // zero.
        if (i == 0) continue;
        const int r0 = static_cast<int>(swords[i - 1]->Rarity), r1 = static_cast<int>(swords[i]->Rarity);
        EXPECT_LE(r0, r1) << swords[i]->id;
        // Drop location only orders looks of equal rarity. Rarities 0, 0, 1 with locations 2, 5, 1
        // are in order, although the last location is lower than the one before it.
        if (r0 == r1) {
            EXPECT_LE(static_cast<int>(swords[i - 1]->CourseDropLocation), static_cast<int>(swords[i]->CourseDropLocation));
        }
    }
    EXPECT_EQ(swords.front()->Rarity, Rarities::COMMON);
}

TEST_F(CosmeticGrid, TheLastRowIsPaddedWithCellsThatCannotBePicked) {
    manager->CosmeticItems.assign(10, catalogue->EmptyItems[1]);
    // Ten looks in four columns need three rows, so the count is rounded up to 12. An empty list
    // stays at 0 and gets no padded row.
    EXPECT_EQ(manager->GetItemCount(4), 12);
    manager->CosmeticItems.clear();
    EXPECT_EQ(manager->GetItemCount(4), 0);

    manager->NewCosmetic(static_cast<int>(ItemType::HELMET));
    world().Step();
    const int n = static_cast<int>(manager->CosmeticItems.size());
    const int padded = manager->GetItemCount(4);
    // With a multiple of four there is no padded cell to look at, so the test is skipped rather
    // than failed.
    if (padded == n) GTEST_SKIP() << "the helmet list fills whole rows";
    // Position 0 is the bottom. The step after it lets the grid bring in the cells of the last
    // row.
    grid->SetVerticalNormalizedPosition(0.0f);
    world().Step();
    // Real looks have indices 0 to n - 1, so n is the first padded cell.
    CosmeticUIHolder* pad = CellAt(n);
    ASSERT_TRUE(pad);
    EXPECT_FLOAT_EQ(pad->cg->alpha, 0.0f);
    EXPECT_FALSE(pad->callbackButton->interactable());
}

TEST_F(CosmeticGrid, LooksNotYetFoundAreSilhouettesAndFoundGlovesKeepTheirColour) {
    // Index 0 is the empty look, so three entries are needed to have one found and one unseen pair
    // as well.
    const auto gloves = CosmeticUIManager::LooksOf(ItemType::GLOVES);
    ASSERT_GE(gloves.size(), 3u);
    auto* found = dynamic_cast<Gloves*>(gloves[1]);
    ASSERT_TRUE(found);
    // Both flags are set before NewCosmetic, so the cells are filled with these states.
    found->hasBeenDropped = true;
    gloves[2]->hasBeenDropped = false;
    manager->NewCosmetic(static_cast<int>(ItemType::GLOVES));
    world().Step();
    EXPECT_EQ(told, static_cast<int>(ItemType::GLOVES));

    CosmeticUIHolder* empty = CellAt(0);
    CosmeticUIHolder* foundCell = CellAt(1);
    CosmeticUIHolder* unseen = CellAt(2);
    ASSERT_TRUE(empty && foundCell && unseen);
    EXPECT_TRUE(empty->callbackButton->interactable());  // taking a look off is always possible
    EXPECT_TRUE(foundCell->callbackButton->interactable());
    EXPECT_EQ(foundCell->Item->color(), found->GlovesColor) << "a found look is its picture in the glove colour";
    EXPECT_EQ(foundCell->Item->sprite(), ItemPictures::For(found->ItemSprite, PictureSlotOf(*found)));
    EXPECT_FALSE(unseen->callbackButton->interactable());
    const engine::Color black = unseen->Item->color();
    // Colour parts are not negative, so a sum of zero means that all three are zero. Alpha is not
    // checked.
    EXPECT_FLOAT_EQ(black.r + black.g + black.b, 0.0f);

    foundCell->callbackButton->Press();
    ASSERT_TRUE(listener->last);
    const auto picked = CosmeticItemEquippedEvent::FromJson(*listener->last);
    ASSERT_TRUE(picked);
    // The event travels as JSON text, yet reading it back must give the very same catalogue item,
    // not a copy.
    EXPECT_EQ(picked->itemRef, found);
    empty->callbackButton->Press();
    EXPECT_EQ(CosmeticItemEquippedEvent::FromJson(*listener->last)->itemRef, catalogue->EmptyItems[3]);
    // A silhouette announces nothing when pressed, so the last payload is still the one from the
    // empty look.
    unseen->callbackButton->Press();
    EXPECT_EQ(CosmeticItemEquippedEvent::FromJson(*listener->last)->itemRef, catalogue->EmptyItems[3]);
}

TEST_F(CosmeticGrid, TheSameSlotKeepsItsListAndPlaceAnotherSlotStartsAtTheTop) {
    manager->NewCosmetic(static_cast<int>(ItemType::SWORD));
    world().Step();
    // This is a copy of the list, so the later comparison would notice a change in its contents or
    // order.
    const auto swords = manager->CosmeticItems;
    grid->SetVerticalNormalizedPosition(0.0f);
    world().Step();
    const float scrolled = grid->verticalNormalizedPosition();
    // If the list fitted the view there would be no scrolled place to keep, and the check below
    // would prove nothing.
    ASSERT_LT(scrolled, 0.5f) << "the sword list must be longer than the view";

    manager->NewCosmetic(static_cast<int>(ItemType::SWORD));
    world().Step();
    EXPECT_EQ(manager->CosmeticItems, swords);
    EXPECT_FLOAT_EQ(grid->verticalNormalizedPosition(), scrolled);

    manager->NewCosmetic(static_cast<int>(ItemType::HELMET));
    world().Step();
    EXPECT_EQ(manager->CosmeticItems.front(), catalogue->EmptyItems[1]);
    // Position 1 is the top, so the new slot has not taken over the place of the sword list.
    EXPECT_GT(grid->verticalNormalizedPosition(), 0.99f);
    EXPECT_EQ(CellAt(0)->itemRef, catalogue->EmptyItems[1]);

    // Leaving the room forgets the list: the next press rebuilds it.
    manager->gameObject()->SetActive(false);
    // No frame is run in between, so the reset has to happen as the object is switched off. With
    // -1 no slot counts as the current one.
    EXPECT_EQ(manager->oldIndex, -1);
}

}  // namespace
