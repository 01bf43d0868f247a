#pragma once
// The full list of the 34 hidden stats with the current totals of the player (changing room) or
// a caddie (caddie tree): coloured previews of what equipping, swapping or unequipping an item
// would change, commits of equips and unequips, and a description box for the tapped stat. Set
// bonuses count by the pieces the player wears, so the host keeps this order: for an equip over
// an occupied slot, `UnequipItem`(old) while the player still wears it, then the new item onto
// the player and `EquipItem`(new); for a plain unequip, the empty item onto the player first and
// then `UnequipItem`.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/progression/HiddenStat.h"

namespace game {

class EquippableItems;
class ItemDataHolder;

/// One row: a stat's name, its total and the pending preview change.
class HiddenStatDescriptions : public engine::Component {
public:
    using TextShowDescriptionOnClick = std::function<void(int hiddenStatIndex)>;

    engine::Ref<engine::Text> HiddenStatName;
    engine::Ref<engine::Text> HiddenStatPercent;
    engine::Ref<engine::Button> ShowDescriptionButton;
    int hiddenStatValue = 0;
    float currentValue = 0.0f;
    float previewValue = 0.0f;

    void InitText(int newHiddenStatIndex, engine::Color defaultTextColor, float startingValue, TextShowDescriptionOnClick buttonOnclick);
    /// Adds newValue - oldValue to the preview; a preview under 0.001 either way shows none.
    void PreviewText(float newValue, float oldValue, const std::string& increase, const std::string& decrease);
    void ResetPreviewValues();
    void ResetPreviewText() { ResetPreviewValues(); }
    void SetHiddenStatPercent(float newValue);
    void IncreaseHiddenStatValue(float newValue);
    void DecreaseHiddenStatValue(float newValue);
    void ToggleHiddenStatColor(engine::Color newColor);

    static HiddenStatDescriptions* Make(engine::GameObject* parent, float width);

private:
    void ShowCurrent();
    TextShowDescriptionOnClick onClick_;
};

class HiddenStatDescriptionManager : public engine::Component {
public:
    enum class HiddenStatCalculationType { PREVIEW_SINGLE = 0, PREVIEW_COMPARE = 1, EQUIP = 2, UNEQUIP = 3 };
    static constexpr float PREVIEW_EPSILON = 0.001f;
    static constexpr const char* DEFAULT_STARTING_TEXT = "Select a stat to learn more...";

    /// Where the rows are made, and the width of one.
    engine::Ref<engine::GameObject> HiddenStatDescriptionAnchor;
    float rowWidth = 0.0f;
    engine::Ref<engine::Text> HiddenStatDescriptionText;
    engine::Ref<engine::ScrollRect> HiddenStatScollRect;
    engine::Color IncreaseStatColor = engine::Color::green();
    engine::Color DecreaseStatColor = engine::Color::red();
    engine::Color SelectedStatColor = engine::Color::yellow();
    engine::Color DefaultStatColor = engine::Color::white();
    std::string HiddenStatDescriptionStartingText = DEFAULT_STARTING_TEXT;

    std::string IncreaseColorString, DecreaseColorString;
    bool needsReset = false;
    std::array<float, HIDDEN_STAT_COUNT> playerHiddenStats{};
    int currentSelectedHiddenStat = -1;
    std::vector<engine::Ref<HiddenStatDescriptions>> HiddenStatDescriptionScripts;
    bool isInited = false;

    /// The totals become the base hidden stats plus the equipment's (or caddie's) 34 totals.
    void SetPlayerEquipmentHiddenStats(const std::array<float, HIDDEN_STAT_COUNT>& equipmentStats);
    void AddToAllHiddenStats(const std::array<float, HIDDEN_STAT_COUNT>& hiddenStatAdditive);
    /// Preview of equipping into an empty slot; earlier previews stay.
    void ShowEquipmentStats(const ItemDataHolder& newItem);
    /// Preview of replacing `current` by `next`: each row shows the net change of the swap.
    void ShowEquipmentStatChanges(const ItemDataHolder& current, const ItemDataHolder& next);
    void EquipItem(const ItemDataHolder& equipItem);
    void UnequipItem(const ItemDataHolder& toUnequip);
    void HidePreivewText();
    void ShowHiddenStatDescription(int hiddenStatIndex);
    void DetermineStatGain(const EquippableItems& item, HiddenStatCalculationType actionType, int itemLevel, bool isCurrentItem);
    void CheckInit();

    /// The list, its description box and scroll view under `parent`, `size` in canvas units.
    static HiddenStatDescriptionManager* Build(engine::GameObject* parent, engine::Vector2 size);

protected:
    void Awake() override { CheckInit(); }
    void OnDisable() override;

private:
    HiddenStatDescriptions* Row(HiddenStat stat) const;
    void Apply(HiddenStat stat, float v, HiddenStatCalculationType actionType, bool isCurrentItem);
};

}  // namespace game
