#pragma once
// The potion panel of the battle screen and the save component of the potion stock in the golf
// scene: it loads and saves POTIONS_SAVE_DATA and, from TIME_SAVE_DATA, turns the town's timed
// potion bonuses into the course run's boosts. A party member drinks at most once per run (the
// revive allows it again); the flag lives on the member and in its battle record.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleCommandViews.h"
#include "game/battle/PotionData.h"
#include "game/items/Consumable.h"
#include "game/items/ui/DisplayItemInfo.h"
#include "game/persistence/RequiresSaveLoad.h"
#include "game/ui/ScrollSnap.h"

namespace game {

class BattleManager;
class Friendly;
struct TimeSensitiveSaveData;

/// One potion slot of the panel.
class PotionBattleDisplayUI : public DisplayItemInfo {
public:
    static constexpr engine::Color DIMMED{0.0f, 0.0f, 0.0f, 0.5f};
    /// The icon's colour for a used-up stack.
    engine::Color Transparent = DIMMED;
    const Consumable* currentConsumable = nullptr;

    void InitPotionUI(const PotionData& data);
    /// One fewer in the slot, dimmed at 0.
    void UsePotion();
    std::string GetConsumableDescription() const { return currentConsumable ? currentConsumable->ItemDesc : ""; }
};

class PotionBattleManager : public RequiresSaveLoad, public PotionPanelControls {
public:
    static constexpr const char* NO_POTIONS_TEXT = "No Potions!";
    static constexpr const char* EXIT_LAYER_TAG = "ExitLayer";
    static constexpr const char* PLAYER_TAG = "Player";

    engine::Ref<engine::GameObject> PotionContainer;
    engine::Ref<ScrollSnap> sp;
    std::vector<engine::Ref<engine::Canvas>> InteractableCanvases;
    engine::Ref<engine::GameObject> UsePotionUI;
    /// Shown with the panel: takes the taps outside it and hands them to `ClickOnScreen`.
    engine::Ref<engine::GameObject> TapCatcher;
    std::vector<engine::Ref<PotionBattleDisplayUI>> PotionUIList;
    engine::Ref<engine::Text> PotionDescriptionText;
    BattleManager* battleManagerRef = nullptr;
    std::vector<PotionData> Potions;
    Friendly* PotionUsedOn = nullptr;
    int currentPotionIndex = 0;

    void Load(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool isCloudSave) override;
    std::optional<ByteBuffer> GrabCorruptedSaveData(SaveLoadFolderNames folder, SaveLoadFileNames file) override;
    void PrintCurrentSaveData() override;
    void LoadInTutorialData(SaveLoadFileNames file, const std::string& data) override;
    void LoadPotionData(const PotionSaveData& data) { Potions = data.Potions; }
    /// The run's boosts from the time record's potion bonuses.
    static void ApplyPotionBonuses(const TimeSensitiveSaveData& time);

    bool IsOpen() const { return PotionContainer && PotionContainer->activeSelf(); }
    void TogglePotionUI();
    void TogglePotionsOff() override;
    /// A tap on potion slot `index`: that stack becomes the current one and the list glides to it.
    void SelectPotion(int index);
    void ChangePotion();
    /// A tap on the battle screen while the panel is used, at the pointer's position.
    void ClickOnScreen();
    void ClickOnScreenAt(engine::Vector2 screen);
    void UsePotionOnFriendly(Friendly* member);
    void ToggleUsePotionUI(bool on);
    /// The confirm button: `PotionUsedOn` drinks the current stack's potion.
    void UsePotion();
    /// The current slot's stack, or none.
    PotionData* CurrentStack();
    /// The consumable a stack names, or none.
    static const Consumable* ConsumableAt(int potionHiddenIndex);

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateTextUI();
    /// The member chosen may drink the current stack now.
    bool CanDrinkNow(const Friendly* member);
};

}  // namespace game
