#pragma once
// The item filter widget of the changing room and the pro shop: three lists of toggle buttons
// (item types, rarities, courses), one list on show at a time, each keeping a bit set of what is
// allowed. Every change raises "ItemFilterChanged"; the screens then ask ShouldItemBeShown for
// each stack. The filters are not stored: each opening allows everything again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/CourseDropLocation.h"
#include "game/core/ItemEnums.h"

namespace game {

class Item;
class ScrollSnap;

/// Allowed item types, one bit each; matched to `ItemType` by name.
enum class FilterItemTypes : int {
    SWORD = 1, STAFF = 2, BOW = 4, LANCE = 8, HAMMER = 16, HELMET = 32, BODY_ARMOR = 64, GLOVES = 128, RING = 256,
    NECKLACE = 512, GOLFCART = 1024, BALL = 2048, CONSUMABLE = 4096, MATERIAL = 8192,
    ALL_WEAPONS = 31, ALL_EQUIPMENT = 4095, ALL_ITEMS = 16383,
};
/// Allowed rarities: 1 shifted by the `Rarities` value (NULL has no bit and never passes).
enum class FilterItemRarities : int {
    COMMON = 1, UNCOMMON = 2, RARE = 4, EPIC = 8, LEGENDARY = 16, SET = 32, MYTHIC = 64, COSMETIC = 128, ALL_RARITIES = 255,
};
/// Allowed courses; only the three courses have a bit.
enum class FilterItemCourses : int { ROLLING_GREENS = 1, FORGOTTEN_SANDS = 2, CANDY_KINGDOM = 4, ALL_COURSES = 7 };

namespace item_filter {

inline constexpr int TYPE_LIST = 0, RARITY_LIST = 1, COURSE_LIST = 2;
inline constexpr int NO_EXTRA_RULE = -1;
/// Positions in the authored type list the widget relies on.
inline constexpr int ALL_ITEMS_BUTTON = 0, ALL_EQUIPMENT_BUTTON = 1, ALL_WEAPONS_BUTTON = 2;
inline constexpr int FIRST_WEAPON_BUTTON = 3, WEAPON_BUTTON_COUNT = 5;
/// The button of a non-weapon equipment type t sits at this + t.
inline constexpr int FIRST_EQUIPMENT_BUTTON = 8, EQUIPMENT_BUTTON_COUNT = 12;

int TypeFlag(ItemType type);
/// 0 for NULL and anything outside the eight rarities.
int RarityFlag(Rarities rarity);
/// 0 for a location that is not a course.
int CourseFlag(CourseDropLocation location);
/// Every bit of `flag` is set in `filter`.
inline bool HasFlag(int filter, int flag) { return (filter & flag) == flag; }
/// The flag value named `name` in list 0, 1 or 2; none for a name the list does not know.
std::optional<int> ParseFlag(int list, const std::string& name);
/// The rarity's highest upgrade level: the value clamped to 0..4.
int MaxLevelOf(Rarities rarity);

/// The show test without the widget: extra rule (-1 none, 0, 1, 3), then type, rarity, course.
bool PassesFilters(const Item* item, bool isEquipped, int itemLevel, int extraFilter, bool isLocked, int types, int rarities,
                   int courses);

}  // namespace item_filter

/// One authored button: the flag's name and the label.
struct ButtonNames {
    std::string EnumName;
    std::string HumanReadableName;
};

/// One filter toggle button.
class FilterDataHolder : public engine::Component {
public:
    using CallbackEnum = std::function<void(int flag, bool isOn)>;

    engine::Ref<engine::Button> FilterButton;
    engine::Ref<engine::Text> FilterText;
    bool toggle = true;
    int enumReference = 0;

    void Init(const std::string& filterName, int enumIndex, CallbackEnum callback);
    /// On: the gain colour and a bold label; off: the loss colour and a struck-through label.
    void UpdateUI();
    bool GetToggle() const { return toggle; }
    void SetToggle(bool set);

    /// The standard button: a coloured box with its label, made under `parent`.
    static engine::GameObject* MakeButton(engine::GameObject* parent);

private:
    void Pressed();
    CallbackEnum callback_;
};

/// One button list.
struct Filters {
    std::vector<ButtonNames> FilterNames;
    std::vector<engine::Ref<FilterDataHolder>> FilterData;

    void Toggle(bool toggle);
    void ResetAllFilters(bool toSet);
};

class ChangingRoomItemFilters : public engine::Component {
public:
    /// [0] item types, [1] rarities, [2] courses, authored as the header's positions say.
    std::vector<Filters> ItemFilters = std::vector<Filters>(3);
    /// The list chooser; none leaves the choice to ChangeFilterList alone.
    engine::Ref<ScrollSnap> sp;
    engine::Ref<engine::GameObject> FilterParent;
    /// Makes a filter button (a FilterDataHolder with its button and label) under the parent.
    std::function<engine::GameObject*(engine::GameObject* parent)> FiltlerPrefab;
    engine::Ref<engine::ScrollRect> FilterScroll;
    int lastIndex = -1;
    int CurrentItemTypeFilter = static_cast<int>(FilterItemTypes::ALL_ITEMS);
    int CurrentItemRarityFilter = static_cast<int>(FilterItemRarities::ALL_RARITIES);
    int CurrentItemCourseFilter = static_cast<int>(FilterItemCourses::ALL_COURSES);
    std::vector<engine::Ref<FilterDataHolder>> AllEquips;
    std::vector<engine::Ref<FilterDataHolder>> AllWeapons;

    /// The standard authored lists (every flag with a readable label).
    static std::vector<Filters> StandardLists();

    void CreateFilters();
    void Init();
    void ClearAllFilters();
    void ChangeFilterList(int index);
    void StopScrolling();
    void ToggleClickedOnclick(int enumIndex, bool toggle);
    void ToggleItemTypeLists(int listIndex, bool toggle);
    bool ShouldItemBeShown(const Item* item, bool isEquipped, int itemLevel, int extraFilter, bool isLocked) const;
    void ChangeFilterToOneItem(ItemType blankItemType);

private:
    FilterDataHolder* TypeButton(int position) const;
    void ScrollToTop();
};

}  // namespace game
