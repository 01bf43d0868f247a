// The item filters: the show test with its extra rules, and the three button lists as a player
// presses them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/character/ChangingRoomItemFilters.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/Item.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Masks with every choice switched on. A case turns one choice off by clearing its bit, as in
// ALL_TYPES & ~1 for swords.
constexpr int ALL_TYPES = static_cast<int>(FilterItemTypes::ALL_ITEMS);
constexpr int ALL_RARITIES = static_cast<int>(FilterItemRarities::ALL_RARITIES);
constexpr int ALL_COURSES = static_cast<int>(FilterItemCourses::ALL_COURSES);

// The default course is an ordinary one covered by the full course mask, so tests that pass no
// course are decided by type and rarity.
std::unique_ptr<EquippableItems> MakeItem(ItemType type, Rarities rarity, CourseDropLocation where = CourseDropLocation::ROLLING_GREENS) {
    auto item = std::make_unique<EquippableItems>();
    item->TypeOfItem = type;
    item->Rarity = rarity;
    item->CourseDropLocation = where;
    return item;
}

TEST(ItemFilterRules, ExtraRulesThenTypeRarityAndCourse) {
    // One row holds the item, its state, the three masks and the expected answer. The order of the
    // fields differs from the order of PassesFilters' parameters, so the call below names each
    // one.
    struct Case {
        const char* what;
        ItemType type;
        Rarities rarity;
        CourseDropLocation where;
        int level;
        // The extra rule to apply before the masks; -1 means none, and then a locked item still
        // passes.
        int extra;
        bool equipped, locked;
        int types, rarities, courses;
        bool shown;
    };
    using R = Rarities;
    using T = ItemType;
    using C = CourseDropLocation;
    // Each row moves one thing away from a passing case. Course mask 5 has bits 1 and 4 set, which
    // leaves Forgotten Sands out, while mask 4 alone lets Candy Kingdom through. A golf ball
    // course item ignores the course mask, so it passes even with mask 0. Under rule 1 a rare item
    // passes at level 1 but not at 2; under rule 3 an epic ball passes at 3 but not at 2.
    const Case cases[] = {
        {"sword with swords off", T::SWORD, R::COMMON, C::ROLLING_GREENS, 0, -1, false, false, ALL_TYPES & ~1, ALL_RARITIES, ALL_COURSES, false},
        {"staff with swords off", T::STAFF, R::COMMON, C::ROLLING_GREENS, 0, -1, false, false, ALL_TYPES & ~1, ALL_RARITIES, ALL_COURSES, true},
        {"ball-course item, every course off", T::BALL, R::RARE, C::GOLF_BALL, 0, -1, false, false, ALL_TYPES, ALL_RARITIES, 0, true},
        {"course item, its course off", T::HELMET, R::RARE, C::FORGOTTEN_SANDS, 0, -1, false, false, ALL_TYPES, ALL_RARITIES, 5, false},
        {"course item, its course on", T::HELMET, R::RARE, C::CANDY_KINGDOM, 0, -1, false, false, ALL_TYPES, ALL_RARITIES, 4, true},
        {"rarity off", T::HELMET, R::EPIC, C::ROLLING_GREENS, 0, -1, false, false, ALL_TYPES, ALL_RARITIES & ~8, ALL_COURSES, false},
        {"NULL rarity never passes", T::HELMET, R::NULL_RARITY, C::ROLLING_GREENS, 0, -1, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
        {"rule 1: rare at its top level", T::HELMET, R::RARE, C::ROLLING_GREENS, 2, 1, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
        {"rule 1: rare below it", T::HELMET, R::RARE, C::ROLLING_GREENS, 1, 1, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, true},
        {"rule 1: common", T::HELMET, R::COMMON, C::ROLLING_GREENS, 0, 1, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
        {"rule 3: legendary ball at 4", T::BALL, R::LEGENDARY, C::GOLF_BALL, 4, 3, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
        {"rule 3: epic ball at 3", T::BALL, R::EPIC, C::GOLF_BALL, 3, 3, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, true},
        {"rule 3: epic ball at 2", T::BALL, R::EPIC, C::GOLF_BALL, 2, 3, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
        {"rule 3: uncommon helmet at 0", T::HELMET, R::UNCOMMON, C::ROLLING_GREENS, 0, 3, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
        {"rule 0: locked", T::HELMET, R::RARE, C::ROLLING_GREENS, 0, 0, false, true, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
        {"rule 0: equipped", T::HELMET, R::RARE, C::ROLLING_GREENS, 0, 0, true, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
        {"no rule: locked", T::HELMET, R::RARE, C::ROLLING_GREENS, 0, -1, false, true, ALL_TYPES, ALL_RARITIES, ALL_COURSES, true},
        {"any rule: consumable", T::CONSUMABLE, R::COMMON, C::PURCHASED, 0, 2, false, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES, false},
    };
    for (const Case& c : cases) {
        // Adds the row's description to a failure message, which would otherwise point at the same
        // line for every row.
        SCOPED_TRACE(c.what);
        auto item = MakeItem(c.type, c.rarity, c.where);
        EXPECT_EQ(item_filter::PassesFilters(item.get(), c.equipped, c.level, c.extra, c.locked, c.types, c.rarities, c.courses), c.shown);
    }
    // The locked argument is false here, so only the item's own flag can make rule 0 reject it.
    auto alwaysLocked = MakeItem(ItemType::RING, Rarities::RARE);
    alwaysLocked->isAlwaysLocked = true;
    EXPECT_FALSE(item_filter::PassesFilters(alwaysLocked.get(), false, 0, 0, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES));
    // A missing item is answered with "not shown" even when no rule and no mask would exclude
    // anything.
    EXPECT_FALSE(item_filter::PassesFilters(nullptr, false, 0, -1, false, ALL_TYPES, ALL_RARITIES, ALL_COURSES));
}

// Counts announcements of a filter change and ignores their payload, so a test can tell one
// announcement from several.
class ChangeCounter : public engine::Component {
public:
    int n = 0;
    void Heard(const EventPayload&) { ++n; }
};

class ItemFilterWidget : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The event manager has to exist before the counter subscribes to it.
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        counter = engine::GameObject::Create("Counter")->AddComponent<ChangeCounter>();
        EventManager::StartListening(AllGameEvents::ITEM_FILTER_CHANGED, EventHandler::Of(counter, &ChangeCounter::Heard));
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("Filters");
        filters = root->AddComponent<ChangingRoomItemFilters>();
        filters->ItemFilters = ChangingRoomItemFilters::StandardLists();
        filters->FilterParent = root;
        filters->FiltlerPrefab = &FilterDataHolder::MakeButton;
        // The buttons are made first and Init then puts them and the masks in their starting
        // state; the tests press buttons that this call created.
        filters->CreateFilters();
        filters->Init();
        // Set to zero last, so that anything announced during setup is not counted as a press.
        counter->n = 0;
    }
    int Changes() const { return counter->n; }
    // Neither index is checked, so a test must stay inside the standard lists. In list 0 the
    // positions 0 to 2 are group buttons and the single kinds start at 3.
    FilterDataHolder* Button(int list, int position) { return filters->ItemFilters[static_cast<size_t>(list)].FilterData[static_cast<size_t>(position)].get(); }
    // Goes through the button itself and not the handler, so the wiring made by CreateFilters is
    // tested too. The list must be the one on show, because the handler picks the mask to change
    // by the current list.
    void Press(int list, int position) { Button(list, position)->FilterButton->Press(); }
    // Uses a common item without an extra rule, so the type mask decides as long as the rarity and
    // course masks allow that item.
    bool Shows(ItemType type) {
        auto item = MakeItem(type, Rarities::COMMON);
        return filters->ShouldItemBeShown(item.get(), false, 0, -1, false);
    }
    ChangingRoomItemFilters* filters = nullptr;
    ChangeCounter* counter = nullptr;
};

TEST_F(ItemFilterWidget, OneKindOffClearsItsGroupButtonsAndHidesOnlyThatKind) {
    Press(0, 3);  // Swords
    // Swords are the lowest bit: the full mask 16383 minus 1 leaves 16382.
    EXPECT_EQ(filters->CurrentItemTypeFilter, 16382);
    // A group button may only look on while its whole group is on, so one missing kind clears all
    // three.
    for (int group : {0, 1, 2}) EXPECT_FALSE(Button(0, group)->GetToggle()) << group;
    EXPECT_TRUE(Button(0, 4)->GetToggle());
    EXPECT_TRUE(Button(0, 3)->FilterText->strikethrough());
    EXPECT_FALSE(Shows(ItemType::SWORD));
    EXPECT_TRUE(Shows(ItemType::STAFF));
    // Four buttons changed their look, but listeners hear of one press once.
    EXPECT_EQ(Changes(), 1);
}

TEST_F(ItemFilterWidget, GroupButtonsSetTheirWholeGroup) {
    Press(0, 2);  // every weapon off
    // Positions 3 to 7 are the five weapons; position 8 lies just past them and must keep its
    // state.
    for (int w = 3; w <= 7; ++w) EXPECT_FALSE(Button(0, w)->GetToggle()) << w;
    EXPECT_TRUE(Button(0, 8)->GetToggle());
    for (ItemType t : {ItemType::SWORD, ItemType::STAFF, ItemType::BOW, ItemType::LANCE, ItemType::HAMMER}) EXPECT_FALSE(Shows(t));
    EXPECT_TRUE(Shows(ItemType::HELMET));

    Press(0, 0);  // all items: it was shown off by the weapons, so this press turns it on
    EXPECT_EQ(filters->CurrentItemTypeFilter, ALL_TYPES);
    // Now the button is on, so the same press clears everything, including kinds such as materials
    // that are not worn.
    Press(0, 0);
    EXPECT_EQ(filters->CurrentItemTypeFilter, 0);
    EXPECT_FALSE(Shows(ItemType::HELMET));
    EXPECT_FALSE(Shows(ItemType::MATERIAL));
    Press(0, 0);
    for (const auto& b : filters->ItemFilters[0].FilterData) EXPECT_TRUE(b->GetToggle());
    EXPECT_TRUE(Shows(ItemType::MATERIAL));

    // Switching lists hides one set of buttons and shows the other. It must come before the press
    // below, or that press would be applied to the types.
    filters->ChangeFilterList(1);
    EXPECT_FALSE(Button(0, 0)->gameObject()->activeSelf());
    EXPECT_TRUE(Button(1, 0)->gameObject()->activeSelf());
    Press(1, 0);  // every rarity off
    EXPECT_EQ(filters->CurrentItemRarityFilter, 0);
    for (const auto& b : filters->ItemFilters[1].FilterData) EXPECT_FALSE(b->GetToggle());
    // The type mask is full again at this point, so it is the empty rarity mask that hides the
    // helmet.
    EXPECT_FALSE(Shows(ItemType::HELMET));
}

TEST_F(ItemFilterWidget, AnEmptySlotNarrowsTheTypesToItsKindAndAnOpeningAllowsEverythingAgain) {
    filters->ChangeFilterToOneItem(ItemType::RING);
    // 256 is bit 8, and with three group buttons in front its button is number 3 + 8 = 11, the
    // only one left on.
    EXPECT_EQ(filters->CurrentItemTypeFilter, 256);
    for (size_t i = 0; i < filters->ItemFilters[0].FilterData.size(); ++i)
        EXPECT_EQ(filters->ItemFilters[0].FilterData[i]->GetToggle(), i == 11) << i;
    // A weapon slot takes any weapon, so asking for a bow opens the whole weapon group. The ring
    // choice is replaced and not added to.
    filters->ChangeFilterToOneItem(ItemType::BOW);
    EXPECT_EQ(filters->CurrentItemTypeFilter, static_cast<int>(FilterItemTypes::ALL_WEAPONS));
    EXPECT_TRUE(Shows(ItemType::SWORD));
    EXPECT_FALSE(Shows(ItemType::RING));
    EXPECT_EQ(Changes(), 2);

    filters->Init();
    EXPECT_EQ(filters->CurrentItemTypeFilter, ALL_TYPES);
    for (const auto& b : filters->ItemFilters[0].FilterData) EXPECT_TRUE(b->GetToggle());
}

TEST_F(ItemFilterWidget, APressWithNoListOnShowIsLoggedAndStillAnnounced) {
    // No list has this index, so the handler cannot tell which mask to change. It must leave the
    // masks alone, log the problem and still announce.
    filters->lastIndex = 5;
    filters->ToggleClickedOnclick(1, false);
    EXPECT_TRUE(world().log().Contains("Error: Uknown last index found when filtering!"));
    EXPECT_EQ(filters->CurrentItemTypeFilter, ALL_TYPES);
    EXPECT_EQ(Changes(), 1);
}

}  // namespace
