#pragma once
// The loadout screen of the town's ball booth: pick one of the three loadouts, pick a slot of
// its diagram, equip an ability or alteration into an empty slot, raise the level of a filled
// one, or empty the loadout with a reset item. Ability tokens are a budget: the loadouts' costs
// are counted against the tokens owned plus those caddies grant; nothing here spends the owned
// tokens. The two views only show what this sends and report the player's choice.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Selectable.h"
#include "game/core/HiddenLong.h"
#include "game/golf/abilities/BallAbilityLoadoutRecords.h"
#include "game/golf/abilities/BallAlterationCatalogue.h"

namespace game {

class BallAbilityNewAlterationUI;
class BallAbilitySlotPreviewUI;
class BallAbilityUpgradeAlterationUI;
class CourseSelectionScript;

class BallAbilityCustomizationManager : public engine::Component {
public:
    static constexpr const char* EMPTY_SLOT_TEXT = "Empty Slot ";
    static constexpr const char* MAX_IN_USE_TEXT = "Maximum number of alteration in use!";
    static constexpr const char* NOT_ENOUGH_TOKENS_TEXT = "Not enough available tokens!";

    /// The designer lists; the loadouts it edits are the player record's.
    BallAlterationCatalogue catalogue;
    engine::Ref<BallAbilitySlotPreviewUI> slotPreviewUI;
    engine::Ref<BallAbilityNewAlterationUI> newAlterationUI;
    engine::Ref<BallAbilityUpgradeAlterationUI> upgradeAlterationUI;
    /// Read for the highest unlocked course, whose caddies grant tokens.
    engine::Ref<CourseSelectionScript> csc;
    engine::Ref<engine::GameObject> resetAbilityPrompt;
    engine::Ref<engine::Button> resetButton;

    // The inventory and the caddies sit above golf; the booth's builder wires these to the
    // player's inventory (its reset-item stack) and the caddie manager.
    std::function<std::vector<BallAbilityData>*()> playerLoadouts;
    std::function<int64_t()> GetAbilityTokens;
    std::function<int64_t(int courseIndex)> GetBallAbilityTokensFromCaddies;
    std::function<int64_t()> GetResetItemCount;
    std::function<void()> RemoveResetItem;

    std::vector<std::vector<std::string>> alterationSpritesByType;
    std::vector<int> BattleAlterationIndexes;
    int currentSlotViewed = -1;
    HiddenLong availableTokens = 0;

    /// Once, before anything else: wires the views, adopts the player's loadouts, labels them.
    void CheckSetUp();
    void ToggleUI(bool showPreview, bool showUpgradeView);
    void NewSlotClickCallback(int loadout);
    void AlterationTypeHolderCallback(int slotKind);
    void CalculateAvailableTokens();
    RetrieveUpgradeDataCallback SendAlterationData(int slotKind, int index);
    RetrieveAlterationLevelData SendUpgradeData(int slotKind, int axis);
    void EquipAlteration(int slotKind, int index, int cost, int upgradeCount);
    void UpgradeAlterationCallback(int slotKind, int axis, int cost, int currentLevel);
    void ResetBallAbilitySlot();
    void ResetBallAbilityDecision(bool yes);
    void CloseExternalUI() { ToggleUI(true, false); }
    /// The resolved copy of the three loadouts for a course run.
    BallAbilitySerializeData SerializeBallAbilityData();

    struct Reason {
        bool canEquip = true;
        std::string reason;
    };
    Reason GetReasonForEquip(int slotKind, int index) const;
    std::vector<std::string> GetSlotAlterationSprites(const BallAbilityData& loadout) const;
    BallAbilityData& Shown() { return Loadouts()[static_cast<size_t>(currentSlotViewed < 0 ? 0 : currentSlotViewed)]; }

protected:
    void OnEnable() override;

private:
    std::vector<BallAbilityData>& Loadouts() { return catalogue.SaveBallAbilityData(); }
    const std::vector<BallAbilityData>& Loadouts() const { return const_cast<BallAlterationCatalogue&>(catalogue).SaveBallAbilityData(); }
    const BallAbility* AbilityOf(const BallAbilityData& loadout) const;
    const AbilityUpgradeAlterations* UpgradesOf(const BallAbilityData& loadout) const;
    std::string SlotName(int loadout) const;
    void UpdateSlotName(int loadout);
    void ShowLoadoutSums();
    void RefreshResetItems();
    void ShowTokens();
    bool isSetUp_ = false;
};

}  // namespace game
