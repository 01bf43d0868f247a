/*
 * Decides which item stacks a screen lists, using three bit masks for type, rarity and course, and
 * drives the toggle buttons that edit those masks. CreateFilters turns the authored names into
 * flags and buttons; a press then runs from FilterDataHolder::Pressed through ToggleClickedOnclick
 * into the mask of the list on show, and ends in ITEM_FILTER_CHANGED. Listeners answer that event
 * by calling ShouldItemBeShown, which hands the masks to PassesFilters. Buttons and masks are
 * separate state: SetToggle changes a button's look without touching a mask, so code that writes a
 * mask must also set the buttons.
 */
#include "game/character/ChangingRoomItemFilters.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/items/Item.h"
#include "game/ui/SceneWidgets.h"
#include "game/ui/ScrollSnap.h"

namespace game {

namespace item_filter {

namespace {

// The group masks as plain ints, so they can be combined with the masks and compared with the flag
// that a button reports.
constexpr int ALL_TYPES = static_cast<int>(FilterItemTypes::ALL_ITEMS);
constexpr int ALL_EQUIPMENT = static_cast<int>(FilterItemTypes::ALL_EQUIPMENT);
constexpr int ALL_WEAPONS = static_cast<int>(FilterItemTypes::ALL_WEAPONS);
constexpr int ALL_RARITIES = static_cast<int>(FilterItemRarities::ALL_RARITIES);
constexpr int ALL_COURSES = static_cast<int>(FilterItemCourses::ALL_COURSES);

struct Named {
    const char* name;
    int value;
};

// The names are what the authored EnumName must spell, and the single-bit values repeat
// FilterItemTypes by hand, so a change to that enum has to be made here too.
constexpr Named kTypes[] = {
    {"SWORD", 1},          {"STAFF", 2},       {"BOW", 4},          {"LANCE", 8},           {"HAMMER", 16},
    {"HELMET", 32},        {"BODY_ARMOR", 64}, {"GLOVES", 128},     {"RING", 256},          {"NECKLACE", 512},
    {"GOLFCART", 1024},    {"BALL", 2048},     {"CONSUMABLE", 4096}, {"MATERIAL", 8192},    {"ALL_WEAPONS", ALL_WEAPONS},
    {"ALL_EQUIPMENT", ALL_EQUIPMENT}, {"ALL_ITEMS", ALL_TYPES},
};
constexpr Named kRarities[] = {
    {"COMMON", 1}, {"UNCOMMON", 2}, {"RARE", 4},    {"EPIC", 8},         {"LEGENDARY", 16},
    {"SET", 32},   {"MYTHIC", 64},  {"COSMETIC", 128}, {"ALL_RARITIES", ALL_RARITIES},
};
constexpr Named kCourses[] = {
    {"ROLLING_GREENS", 1}, {"FORGOTTEN_SANDS", 2}, {"CANDY_KINGDOM", 4}, {"ALL_COURSES", ALL_COURSES},
};

}  // namespace

// Works by position in ItemType: weapons count up from bit 0, the types before SWORD count up from
// HELMET's bit. A weapon two places after SWORD gives 1 << 2 = 4, BOW's bit, and type value 2
// gives 32 << 2 = 128, GLOVES. Reordering ItemType would therefore change which button governs an
// item.
int TypeFlag(ItemType type) {
    const int t = static_cast<int>(type);
    if (IsWeaponType(type)) return 1 << (t - static_cast<int>(ItemType::SWORD));
    if (t >= 0 && t < static_cast<int>(ItemType::SWORD)) return static_cast<int>(FilterItemTypes::HELMET) << t;
    if (type == ItemType::CONSUMABLE) return static_cast<int>(FilterItemTypes::CONSUMABLE);
    if (type == ItemType::MATERIAL) return static_cast<int>(FilterItemTypes::MATERIAL);
    return 0;
}

// The range check keeps the shift from running on a negative or oversized count; NULL_RARITY and
// beyond yield 0, which PassesFilters rejects.
int RarityFlag(Rarities rarity) {
    const int r = static_cast<int>(rarity);
    return r >= 0 && r < static_cast<int>(Rarities::NULL_RARITY) ? 1 << r : 0;
}

// Courses are numbered from FIRST_COURSE_DROP_LOCATION, so the second one gives c = 1 and flag 2.
int CourseFlag(CourseDropLocation location) {
    const int c = static_cast<int>(location) - FIRST_COURSE_DROP_LOCATION;
    return c >= 0 && c < COURSE_COUNT ? 1 << c : 0;
}

// The match is exact and case-sensitive, and belongs to one list: "EPIC" gives 8 in the rarity
// list and nothing in the type list.
std::optional<int> ParseFlag(int list, const std::string& name) {
    auto find = [&](const auto& table) -> std::optional<int> {
        for (const Named& n : table)
            if (name == n.name) return n.value;
        return std::nullopt;
    };
    switch (list) {
        case TYPE_LIST: return find(kTypes);
        case RARITY_LIST: return find(kRarities);
        case COURSE_LIST: return find(kCourses);
        default: return std::nullopt;
    }
}

// RARE, value 2, tops out at level 2, while SET, value 5, is clamped to 4 like LEGENDARY.
int MaxLevelOf(Rarities rarity) { return std::clamp(static_cast<int>(rarity), 0, 4); }

// The tests run as a chain of early exits, and an item must survive the extra rule, then type,
// rarity and course. It reads no widget state, so the masks come in as arguments.
bool PassesFilters(const Item* item, bool isEquipped, int itemLevel, int extraFilter, bool isLocked, int types, int rarities,
                   int courses) {
    if (!item) return false;
    if (extraFilter != NO_EXTRA_RULE) {
        // Types ordered after HAMMER are turned away under an extra rule, whichever number it has.
        if (item->TypeOfItem > ItemType::HAMMER) return false;
        const int maxLevel = MaxLevelOf(item->Rarity);
        switch (extraFilter) {
            // Rule 0 drops stacks that are worn or locked, and items whose definition keeps them
            // locked.
            case 0:
                if (isEquipped || isLocked || item->isAlwaysLocked) return false;
                break;
            // Rule 1 drops common and cosmetic items and those already at their top level, such as
            // a RARE at level 2.
            case 1:
                if (item->Rarity == Rarities::COMMON || item->Rarity == Rarities::COSMETIC || itemLevel == maxLevel) return false;
                break;
            // Rule 3 needs at least level 1 unless the item is COMMON. Carts and balls must also
            // be at their top level and not LEGENDARY, so an EPIC ball passes at level 3 but not
            // at 2.
            case 3:
                if (itemLevel == 0 && item->Rarity != Rarities::COMMON) return false;
                if ((item->TypeOfItem == ItemType::GOLFCART || item->TypeOfItem == ItemType::BALL) &&
                    (itemLevel != maxLevel || item->Rarity == Rarities::LEGENDARY))
                    return false;
                break;
            default: break;
        }
    }
    // A flag of 0 (no such bit) never passes: every bit of nothing is set.
    const int type = TypeFlag(item->TypeOfItem);
    if (type == 0 || !HasFlag(types, type)) return false;
    const int rarity = RarityFlag(item->Rarity);
    if (rarity == 0 || !HasFlag(rarities, rarity)) return false;
    // Items from a location before the first course belong to no course, so the course buttons
    // cannot hide them. A location past the last course gets flag 0 below and is refused.
    if (static_cast<int>(item->CourseDropLocation) < FIRST_COURSE_DROP_LOCATION) return true;
    const int course = CourseFlag(item->CourseDropLocation);
    return course != 0 && HasFlag(courses, course);
}

}  // namespace item_filter

using namespace item_filter;

namespace {

constexpr engine::Vector2 BUTTON_SIZE{220.0f, 64.0f};
constexpr float BUTTON_FONT = 26.0f;
constexpr engine::Color BUTTON_TEXT{0.05f, 0.05f, 0.05f, 1.0f};

}  // namespace

// ---- FilterDataHolder ----

void FilterDataHolder::Init(const std::string& filterName, int enumIndex, CallbackEnum callback) {
    if (FilterText) FilterText->SetText(filterName);
    enumReference = enumIndex;
    toggle = true;
    callback_ = std::move(callback);
    if (FilterButton) {
        // Clearing first keeps a repeated Init from stacking listeners; two of them would flip the
        // toggle twice on one press.
        FilterButton->onClick.RemoveAllListeners();
        FilterButton->onClick.AddListener([this] { Pressed(); });
    }
    UpdateUI();
}

// The path of a real press: it flips, redraws and then reports the new state. SetToggle leaves the
// callback out, so the owner can correct buttons from inside that callback without starting
// another round.
void FilterDataHolder::Pressed() {
    toggle = !toggle;
    UpdateUI();
    if (callback_) callback_(enumReference, toggle);
}

void FilterDataHolder::UpdateUI() {
    if (FilterButton) {
        // Colours the button's target graphic if it has one, otherwise an Image on the same
        // object.
        if (auto* g = FilterButton->targetGraphic.get()) g->SetColor(toggle ? GameColors::GAIN_CURRENCY : GameColors::LOSE_CURRENCY);
        else if (auto* image = FilterButton->gameObject()->GetComponent<engine::Image>())
            image->SetColor(toggle ? GameColors::GAIN_CURRENCY : GameColors::LOSE_CURRENCY);
    }
    if (FilterText) {
        FilterText->SetBold(true);
        FilterText->SetStrikethrough(!toggle);
    }
}

void FilterDataHolder::SetToggle(bool set) {
    toggle = set;
    UpdateUI();
}

// Has the shape FiltlerPrefab expects. The label stays empty and no press is wired until Init is
// called on the holder.
engine::GameObject* FilterDataHolder::MakeButton(engine::GameObject* parent) {
    engine::GameObject* root = scene_widgets::Panel("Filter", parent, {0.5f, 1.0f}, {0, 0}, {BUTTON_SIZE.x, BUTTON_SIZE.y});
    auto* holder = root->AddComponent<FilterDataHolder>();
    scene_widgets::Fill(root, GameColors::GAIN_CURRENCY);
    holder->FilterButton = root->AddComponent<engine::Button>();
    holder->FilterText = scene_widgets::Label(root, "", BUTTON_FONT);
    holder->FilterText->SetColor(BUTTON_TEXT);
    return root;
}

// ---- Filters ----

void Filters::Toggle(bool toggle) {
    for (auto& button : FilterData)
        if (button) button->gameObject()->SetActive(toggle);
}

// Sets the look of the whole list but no mask; callers set the mask themselves.
void Filters::ResetAllFilters(bool toSet) {
    for (auto& button : FilterData)
        if (button) button->SetToggle(toSet);
}

// ---- ChangingRoomItemFilters ----

std::vector<Filters> ChangingRoomItemFilters::StandardLists() {
    // The order of the type entries must match the position constants in the header. SWORD sits at
    // 3 and HELMET at 8, so BALL, six places after HELMET, sits at 14.
    std::vector<Filters> lists(3);
    lists[TYPE_LIST].FilterNames = {
        {"ALL_ITEMS", "All Items"},   {"ALL_EQUIPMENT", "Equipment"}, {"ALL_WEAPONS", "Weapons"},   {"SWORD", "Swords"},
        {"STAFF", "Staffs"},          {"BOW", "Bows"},                {"LANCE", "Lances"},          {"HAMMER", "Hammers"},
        {"HELMET", "Helmets"},        {"BODY_ARMOR", "Body Armour"},  {"GLOVES", "Gloves"},         {"RING", "Rings"},
        {"NECKLACE", "Necklaces"},    {"GOLFCART", "Golf Carts"},     {"BALL", "Balls"},            {"CONSUMABLE", "Consumables"},
        {"MATERIAL", "Materials"},
    };
    lists[RARITY_LIST].FilterNames = {
        {"ALL_RARITIES", "All Rarities"}, {"COMMON", "Common"}, {"UNCOMMON", "Uncommon"}, {"RARE", "Rare"},
        {"EPIC", "Epic"},                 {"LEGENDARY", "Legendary"}, {"SET", "Set"}, {"MYTHIC", "Mythic"},
        {"COSMETIC", "Cosmetic"},
    };
    lists[COURSE_LIST].FilterNames = {
        {"ALL_COURSES", "All Courses"},
        {"ROLLING_GREENS", "Rolling Greens"},
        {"FORGOTTEN_SANDS", "Forgotten Sands"},
        {"CANDY_KINGDOM", "Candy Kingdom"},
    };
    return lists;
}

void ChangingRoomItemFilters::CreateFilters() {
    for (int list = 0; list < static_cast<int>(ItemFilters.size()) && list <= COURSE_LIST; ++list) {
        Filters& filters = ItemFilters[static_cast<size_t>(list)];
        // Starts the list afresh, so a second call does not append a duplicate set of buttons.
        filters.FilterData.clear();
        for (const ButtonNames& names : filters.FilterNames) {
            const std::optional<int> flag = ParseFlag(list, names.EnumName);
            if (!flag) {
                // A designer typo: the button would filter on nothing.
                engine::Debug::LogError("Error: Unknown filter name \"" + names.EnumName + "\" in filter list " + std::to_string(list));
                continue;
            }
            engine::GameObject* made = FiltlerPrefab ? FiltlerPrefab(FilterParent.get()) : nullptr;
            auto* button = made ? made->GetComponent<FilterDataHolder>() : nullptr;
            if (!button) continue;
            button->Init(names.HumanReadableName, *flag, [this](int e, bool on) { ToggleClickedOnclick(e, on); });
            filters.FilterData.emplace_back(button);
            // Buttons start hidden, and ChangeFilterList later shows those of one list.
            made->SetActive(false);
        }
    }
    AllEquips.clear();
    AllWeapons.clear();
    // Equipment covers positions 3 to 14 and weapons 3 to 7, so weapon buttons are in both groups.
    // Positions count the buttons really made, so a type name skipped above would shift those
    // after it.
    for (int i = 0; i < EQUIPMENT_BUTTON_COUNT; ++i)
        if (FilterDataHolder* b = TypeButton(FIRST_WEAPON_BUTTON + i)) AllEquips.emplace_back(b);
    for (int i = 0; i < WEAPON_BUTTON_COUNT; ++i)
        if (FilterDataHolder* b = TypeButton(FIRST_WEAPON_BUTTON + i)) AllWeapons.emplace_back(b);
    ChangeFilterList(TYPE_LIST);
}

FilterDataHolder* ChangingRoomItemFilters::TypeButton(int position) const {
    if (ItemFilters.empty()) return nullptr;
    const auto& data = ItemFilters[TYPE_LIST].FilterData;
    return position >= 0 && position < static_cast<int>(data.size()) ? data[static_cast<size_t>(position)].get() : nullptr;
}

void ChangingRoomItemFilters::ScrollToTop() {
    if (FilterScroll) {
        // Leftover scroll speed is stopped first so it cannot carry the list away from the top.
        FilterScroll->StopMovement();
        FilterScroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void ChangingRoomItemFilters::Init() {
    ChangeFilterList(TYPE_LIST);
    ClearAllFilters();
    if (sp) sp->ResetScroll();
    ScrollToTop();
}

// Buttons and masks are reset together, and one event is raised after the last mask is written, so
// listeners see the finished state.
void ChangingRoomItemFilters::ClearAllFilters() {
    for (Filters& list : ItemFilters) list.ResetAllFilters(true);
    CurrentItemTypeFilter = static_cast<int>(FilterItemTypes::ALL_ITEMS);
    CurrentItemRarityFilter = static_cast<int>(FilterItemRarities::ALL_RARITIES);
    CurrentItemCourseFilter = static_cast<int>(FilterItemCourses::ALL_COURSES);
    EventManager::TriggerEvent(AllGameEvents::ITEM_FILTER_CHANGED);
}

void ChangingRoomItemFilters::ChangeFilterList(int index) {
    // Leaves early when the list is already on show, which also keeps its scroll position. At
    // first lastIndex is -1, so there is no old list to hide.
    if (index == lastIndex || index < 0 || index >= static_cast<int>(ItemFilters.size())) return;
    if (lastIndex >= 0 && lastIndex < static_cast<int>(ItemFilters.size())) ItemFilters[static_cast<size_t>(lastIndex)].Toggle(false);
    ItemFilters[static_cast<size_t>(index)].Toggle(true);
    ScrollToTop();
    lastIndex = index;
}

void ChangingRoomItemFilters::StopScrolling() {
    // The chooser's entry index is used directly as the list index, so its entries must follow the
    // order types, rarities, courses.
    if (sp) ChangeFilterList(sp->GetCurrentLookedAtButton());
}

void ChangingRoomItemFilters::ToggleClickedOnclick(int e, bool toggle) {
    // Switching SWORD off takes the full type mask from 16383 to 16382; switching it on sets that
    // bit again and leaves the others alone.
    auto apply = [&](int& filter) { filter = toggle ? (filter | e) : (filter & ~e); };
    auto show = [&](int list, int position, bool on) {
        const auto& data = ItemFilters[static_cast<size_t>(list)].FilterData;
        if (position < static_cast<int>(data.size()) && data[static_cast<size_t>(position)])
            data[static_cast<size_t>(position)]->SetToggle(on);
    };
    // The flag alone cannot tell which mask to change: 4 means BOW, RARE or CANDY_KINGDOM. The
    // list on show settles it.
    switch (lastIndex) {
        case TYPE_LIST:
            apply(CurrentItemTypeFilter);
            // Group buttons follow from the mask: with SWORD off, the weapon, equipment and item
            // groups all read off, and they come back on once their last missing bit returns.
            show(TYPE_LIST, ALL_WEAPONS_BUTTON, HasFlag(CurrentItemTypeFilter, ALL_WEAPONS));
            show(TYPE_LIST, ALL_EQUIPMENT_BUTTON, HasFlag(CurrentItemTypeFilter, ALL_EQUIPMENT));
            show(TYPE_LIST, ALL_ITEMS_BUTTON, HasFlag(CurrentItemTypeFilter, ALL_TYPES));
            // A press on a group button has already changed the mask through its combined flag, so
            // what remains is to make the member buttons look the same.
            if (e == ALL_WEAPONS) ToggleItemTypeLists(2, toggle);
            else if (e == ALL_EQUIPMENT) ToggleItemTypeLists(1, toggle);
            else if (e == ALL_TYPES) ToggleItemTypeLists(0, toggle);
            break;
        case RARITY_LIST:
            apply(CurrentItemRarityFilter);
            show(RARITY_LIST, 0, HasFlag(CurrentItemRarityFilter, ALL_RARITIES));
            if (e == ALL_RARITIES) ItemFilters[RARITY_LIST].ResetAllFilters(toggle);
            break;
        case COURSE_LIST:
            apply(CurrentItemCourseFilter);
            show(COURSE_LIST, 0, HasFlag(CurrentItemCourseFilter, ALL_COURSES));
            if (e == ALL_COURSES) ItemFilters[COURSE_LIST].ResetAllFilters(toggle);
            break;
        default: engine::Debug::LogError("Error: Uknown last index found when filtering!"); break;
    }
    EventManager::TriggerEvent(AllGameEvents::ITEM_FILTER_CHANGED);
}

// Changes button looks for one group: 2 is weapons, 1 equipment and 0 the whole type list. The
// mask is the caller's job.
void ChangingRoomItemFilters::ToggleItemTypeLists(int listIndex, bool toggle) {
    switch (listIndex) {
        case 2:
            for (auto& b : AllWeapons)
                if (b) b->SetToggle(toggle);
            break;
        case 1:
            for (auto& b : AllEquips)
                if (b) b->SetToggle(toggle);
            break;
        case 0:
            if (!ItemFilters.empty()) ItemFilters[TYPE_LIST].ResetAllFilters(toggle);
            break;
        default: break;
    }
}

bool ChangingRoomItemFilters::ShouldItemBeShown(const Item* item, bool isEquipped, int itemLevel, int extraFilter, bool isLocked) const {
    return PassesFilters(item, isEquipped, itemLevel, extraFilter, isLocked, CurrentItemTypeFilter, CurrentItemRarityFilter,
                         CurrentItemCourseFilter);
}

void ChangingRoomItemFilters::ChangeFilterToOneItem(ItemType blankItemType) {
    const int flag = TypeFlag(blankItemType);
    const bool weapon = IsWeaponType(blankItemType);
    // Replaces the mask rather than adding to it. A helmet slot leaves just 32, while a sword slot
    // leaves 31, so other weapon kinds stay listed. The rarity and course masks are not changed.
    CurrentItemTypeFilter = weapon ? ALL_WEAPONS : flag;
    // The whole list goes dark first, so the buttons switched on below are the ones left lit.
    ToggleItemTypeLists(0, false);
    if (weapon) {
        ToggleItemTypeLists(2, true);
        // The filter holds every weapon kind, so its group button reads on as after a press.
        if (FilterDataHolder* b = TypeButton(ALL_WEAPONS_BUTTON)) b->SetToggle(true);
    } else if (FilterDataHolder* b = TypeButton(FIRST_EQUIPMENT_BUTTON + static_cast<int>(blankItemType))) {
        b->SetToggle(true);
    }
    EventManager::TriggerEvent(AllGameEvents::ITEM_FILTER_CHANGED);
}

}  // namespace game
