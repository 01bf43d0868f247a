#pragma once
// The battle's earnings panel and the run's XP, gold and level: kills add XP and gold (with the
// run's ball-ability bonuses), a won battle animates the XP bar through its level-ups, hands the
// stat points to the level-up panel or spends them by the player's setting, and lists the
// fight's drops, best rarity first with duplicates stacked. Concerns, by file:
//   XPGoldManager.cpp          events, totals, the battle record's getters and setters, drops
//   XPGoldManagerEarnings.cpp  the earnings animation and the level-ups
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleEarnings.h"
#include "game/core/EventManager.h"
#include "game/core/HiddenInt.h"
#include "game/core/HiddenLong.h"
#include "game/persistence/TempItemDataSaveLoad.h"

namespace game {

class CourseRunView;
class DisplayItemInfo;
class Item;
class PlayerLevelUpPanelScript;

class XPGoldManager : public BattleEarnings {
public:
    /// The drop row's right edge while the earnings show, wide enough for a long row.
    static constexpr float DROP_ROW_RIGHT = 3630.0f;
    /// Game seconds before the drop row is scrolled back to its start.
    static constexpr float DROP_ROW_SCROLL_DELAY = 0.5f;

    engine::Ref<engine::Text> Gold_Text;
    engine::Ref<engine::Text> XP_Gained_Text;
    engine::Ref<engine::Text> Gold_Gained_Text;
    engine::Ref<engine::Text> CurrentHoleText;
    engine::Ref<engine::Text> LevelUpText;
    engine::Ref<engine::GameObject> Gained_Item_Image;
    std::vector<engine::Ref<DisplayItemInfo>> InventoryDropSlots;
    /// The template new drop slots are made from, and their parent.
    std::string ItemDisplayPrefab;
    engine::Ref<engine::GameObject> ItemDisplayLocation;
    engine::Ref<engine::ScrollRect> inventoryScrollBar;
    engine::Ref<engine::Image> XP_Bar;
    engine::Ref<engine::GameObject> XPGoldHolder;
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<PlayerLevelUpPanelScript> LevelUpPanelManager;
    std::vector<engine::Ref<engine::Selectable>> BattleButtons;
    engine::Ref<CourseRunView> cs;
    float timeToAnimate = 1.0f;

    HiddenLong Gold;
    HiddenLong XP;
    int currentLevel = 1;
    HiddenLong changedGold;
    HiddenLong changedXP;
    int64_t currentGold = 0;
    int64_t currentXP = 0;
    HiddenInt numberOfLevelsGained;
    std::vector<const Item*> hiddenItemList;
    int totalActiveItems = 0;
    int numberOfInvSlotsInUse = 0;
    int numberItemsShown = 0;
    bool loadedInData = false;
    bool hasLeveledUp = false;
    bool hasRareDrop = false;

    // Event handlers.
    void IncrementXPGold(const EventPayload& data);
    void DisplayGainedItems(const EventPayload& json);
    void DisplayEarnings();
    /// A confirmed level-up: Continue may be pressed, and the points count as spent.
    void PlayerSelectedStats(const EventPayload& = std::nullopt);

    // The battle record's side.
    void SetTotalGold(int64_t gold) override;
    void SetTotalXP(int64_t xp) override { XP = xp; }
    void SetTempGold(int64_t gold) override { changedGold = gold; }
    void SetTempXP(int64_t xp) override { changedXP = xp; }
    void SetNumberOfLevelsGained(int levels) override { numberOfLevelsGained = levels; }
    void SetPlayerLevel(int level) override { currentLevel = level; }
    void SetTempItemList(const std::vector<TempItemDataSaveLoad>& rows) override;
    int64_t GetTotalGold() const override { return Gold; }
    int64_t GetTotalXP() const override { return XP; }
    int64_t GetTempGold() const override { return changedGold; }
    int64_t GetTempXP() const override { return changedXP; }
    int GetNumberOfLevelsGained() const override { return numberOfLevelsGained; }
    int GetPlayerLevel() const override { return currentLevel; }
    std::vector<TempItemDataSaveLoad> GetTempitemData() const override;
    void SetCurrentHoleText(int hole) override;
    /// Points of a level-up not yet spent keep the screen up too: a fight resumed on its earnings
    /// has levelled up already, and leaving it lost the points' panel and stuck the run.
    bool CanSkipVictoryScreen() const override { return !hasLeveledUp && numberOfLevelsGained <= 0 && !hasRareDrop; }
    void PlayerAllocatedStats() { numberOfLevelsGained = 0; }

    /// Spends `levels` points on the stat the player's setting names, then continues.
    void AutoLevelPlayer(int levels);
    /// The points a level-up to `newLevel` brings: one, and one more per full hundred levels.
    static int PointsForLevel(int newLevel) { return 1 + newLevel / 100; }
    bool IsAnimating() const { return animation_.running(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EarningsAnimation();
    engine::Routine ScrollDropRowBack();
    void ListDrops();
    DisplayItemInfo* NextDropSlot();
    void Listen(bool on);
    void OnDisplayEarnings(const EventPayload&) { DisplayEarnings(); }
    void SetContinueInteractable(bool on);
    void ShowLevelUpText(const std::string& text);

    engine::CoroutineHandle animation_;
    bool listening_ = false;
};

}  // namespace game
