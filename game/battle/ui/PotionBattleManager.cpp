/*
 * Runs the potion panel from loaded stock to the finished drink. Load fills `Potions`, and Start
 * then builds the slots from it, so the stock has to be there first. Stack, slot and list position
 * share one index, `currentPotionIndex`, which Update keeps in step with the scrolled list. A tap
 * on a member stores it in `PotionUsedOn` and may open the dialog; UsePotion confirms, checks
 * again and takes one potion from the stack.
 */
#include "game/battle/ui/PotionBattleManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Friendly.h"
#include "game/items/ItemReferenceManager.h"
#include "game/live/TimeSensitiveSaveData.h"
#include "game/persistence/SaveLoad.h"
#include "game/progression/PlayerProgressData.h"
#include "game/progression/XPGoldDropBoostManager.h"
#include "game/core/IsTutorial.h"

namespace game {

namespace {

using File = SaveLoadFileNames;

/// Without the town's bonuses the run still gets a faster battle-speed cap.
constexpr float NO_BONUS_BATTLE_SPEED = 1.0f;

}  // namespace

// An index that names no consumable leaves `currentConsumable` null, and a stack of 0 starts
// dimmed.
void PotionBattleDisplayUI::InitPotionUI(const PotionData& data) {
    currentConsumable = PotionBattleManager::ConsumableAt(data.potionHiddenIndex);
    SetNewItemInfo(currentConsumable, 0, data.numberOfPotion, false, 0);
    if (Item) Item->SetColor(data.numberOfPotion > 0 ? engine::Color::white() : Transparent);
}

// The slot has a count of its own, apart from the stack's `numberOfPotion`; the manager's
// UsePotion lowers both.
void PotionBattleDisplayUI::UsePotion() {
    DecCount();
    if (GetCount() <= 0 && Item) Item->SetColor(Transparent);
}

const Consumable* PotionBattleManager::ConsumableAt(int potionHiddenIndex) {
    const auto& list = ItemReferenceManager::Instance()->AllGameConsumables;
    if (potionHiddenIndex < 0 || potionHiddenIndex >= static_cast<int>(list.size())) return nullptr;
    // An item that is not a Consumable gives null here, just like an index out of range, so
    // callers have one failure to test.
    return dynamic_cast<const Consumable*>(list[static_cast<size_t>(potionHiddenIndex)]);
}

void PotionBattleManager::ApplyPotionBonuses(const TimeSensitiveSaveData& time) {
    XPGoldDropBoostManager* boosts = XPGoldDropBoostManager::Instance();
    // With the bonuses inactive the list is not read at all, and the fixed battle speed is the
    // only boost passed on.
    if (!time.potionData.areBonusesActive) {
        boosts->IncreaseBattleSpeed(NO_BONUS_BATTLE_SPEED);
        return;
    }
    // End dates are not looked at: a bonus running when the run starts lasts the whole run.
    for (const auto& bonus : time.potionData.PotionData) {
        // Entries are applied one at a time, so two of the same type both reach the boost manager.
        switch (bonus.potionType) {
            case ConsumableType::GOLD_BOOST: boosts->IncreaseGoldPercent(bonus.potionEffectiveness); break;
            case ConsumableType::XP_BOOST: boosts->IncreaseXPPercent(bonus.potionEffectiveness); break;
            case ConsumableType::ITEM_FIND_BOOST: boosts->IncreaseAdditionalRoll(bonus.potionEffectiveness); break;
            case ConsumableType::ITEM_RARITY_BOOST: boosts->IncreaseRareDrops(bonus.potionEffectiveness); break;
            case ConsumableType::BATTLE_SPEED_BOOST: boosts->IncreaseBattleSpeed(bonus.potionEffectiveness); break;
            default: engine::Debug::LogError("Error unknown boost type found!"); break;
        }
    }
}

// A record that can't be loaded is replaced by a default one, so the steps after it run either
// way. Other file kinds are ignored.
void PotionBattleManager::Load(SaveLoadFolderNames folder, SaveLoadFileNames file) {
    if (file == File::TIME_SAVE_DATA) {
        ApplyPotionBonuses(SaveLoad<TimeSensitiveSaveData>::Load(folder, file).value_or(TimeSensitiveSaveData{}));
    } else if (file == File::POTIONS_SAVE_DATA) {
        LoadPotionData(SaveLoad<PotionSaveData>::Load(folder, file).value_or(PotionSaveData{}));
    }
}

// Only the potion stock is written; the time record is read here but never saved.
void PotionBattleManager::Save(SaveLoadFolderNames folder, SaveLoadFileNames file, bool) {
    if (file == File::POTIONS_SAVE_DATA) SaveLoad<PotionSaveData>::Save(PotionSaveData{Potions}, folder, file);
}

std::optional<ByteBuffer> PotionBattleManager::GrabCorruptedSaveData(SaveLoadFolderNames, SaveLoadFileNames file) {
    if (file != File::POTIONS_SAVE_DATA) return std::nullopt;
    return SaveLoad<PotionSaveData>::ConfigureBugReportData(PotionSaveData{Potions});
}

void PotionBattleManager::PrintCurrentSaveData() { SaveLoad<PotionSaveData>::PrintEncryptedData(PotionSaveData{Potions}); }

void PotionBattleManager::LoadInTutorialData(SaveLoadFileNames file, const std::string& data) {
    if (file != File::POTIONS_SAVE_DATA) {
        engine::Debug::LogError("Error: Not implemented!");
        return;
    }
    // Data that gives no record leaves the current stock as it was.
    if (auto record = SaveLoad<PotionSaveData>::LoadTutorialData(data)) Potions = record->Potions;
}

// The list is cleared, filled in slot order and initialised last, once it holds all its buttons.
// With five slots and three stacks, slots 3 and 4 are hidden and not added.
void PotionBattleManager::Start() {
    // Slots without a stack are not shown, and the list snaps only to those that are.
    if (sp) sp->ClearAllButtons();
    for (size_t i = 0; i < PotionUIList.size(); ++i) {
        if (!PotionUIList[i]) continue;
        PotionUIList[i]->gameObject()->SetActive(i < Potions.size());
        if (i >= Potions.size()) continue;
        PotionUIList[i]->InitPotionUI(Potions[i]);
        if (sp) sp->AddNewButton(PotionUIList[i]->gameObject());
    }
    if (sp) sp->Init();
}

void PotionBattleManager::Update() {
    // The list's resting slot is the current potion: followed while dragged, taken once a glide
    // has landed (mid-glide it passes over the slots between).
    if (IsOpen() && sp && !sp->gliding()) ChangePotion();
}

// The range test is needed even for index 0, since the stock may be empty. The pointer leads into
// `Potions` and is valid only until that vector is replaced or resized.
PotionData* PotionBattleManager::CurrentStack() {
    if (currentPotionIndex < 0 || currentPotionIndex >= static_cast<int>(Potions.size())) return nullptr;
    return &Potions[static_cast<size_t>(currentPotionIndex)];
}

void PotionBattleManager::UpdateTextUI() {
    if (!PotionDescriptionText) return;
    if (Potions.empty()) {
        PotionDescriptionText->SetText(NO_POTIONS_TEXT);
        return;
    }
    // A stack whose index names no consumable gets a blank text, unlike an empty stock, which gets
    // the fixed one.
    const Consumable* c = CurrentStack() ? ConsumableAt(CurrentStack()->potionHiddenIndex) : nullptr;
    PotionDescriptionText->SetText(c ? c->ItemDesc : "");
}

void PotionBattleManager::TogglePotionUI() {
    // Read before the container changes, because IsOpen looks at the container's own state.
    const bool open = !IsOpen();
    if (PotionContainer) PotionContainer->SetActive(open);
    if (TapCatcher) TapCatcher->SetActive(open);
    if (open) {
        // Index and scroll position go back to the start together, so that they agree when Update
        // next compares them. The text is refreshed directly because ChangePotion does nothing
        // while the index is unchanged.
        currentPotionIndex = 0;
        if (sp) sp->ResetScroll();
        UpdateTextUI();
    }
    // While the panel is open only the members that may still drink take taps.
    if (battleManagerRef) battleManagerRef->ToggleShowWhoCanUsePotions(open);
    // Runs on opening and on closing, so the confirm dialog never carries over from one to the
    // other.
    ToggleUsePotionUI(false);
}

// The check makes this harmless on a closed panel, where a bare toggle would open it.
void PotionBattleManager::TogglePotionsOff() {
    if (IsOpen()) TogglePotionUI();
}

// The index is set at once, before the glide. Update waits until the glide has ended, so the slots
// passed on the way don't replace the choice.
void PotionBattleManager::SelectPotion(int index) {
    if (index < 0 || index >= static_cast<int>(Potions.size()) || index == currentPotionIndex) return;
    currentPotionIndex = index;
    UpdateTextUI();
    if (sp) sp->MoveToSpecificIndex(index, SCROLL_SNAP_TIME_TO_SCROLL);
}

void PotionBattleManager::ChangePotion() {
    // A negative answer from the list, or no list, counts as slot 0. The upper end is not tested
    // here; CurrentStack does that.
    const int looked = sp ? std::max(sp->GetCurrentLookedAtButton(), 0) : 0;
    if (looked == currentPotionIndex) return;
    currentPotionIndex = looked;
    UpdateTextUI();
}

// The null tests come before the calls that depend on them. A true result also promises UsePotion
// a current stack and a consumable.
bool PotionBattleManager::CanDrinkNow(const Friendly* member) {
    const PotionData* stack = CurrentStack();
    return member && !member->IsDead() && member->GetCanUsePotion() && stack && stack->numberOfPotion > 0 &&
           ConsumableAt(stack->potionHiddenIndex);
}

void PotionBattleManager::ClickOnScreen() { ClickOnScreenAt(engine::Input::mousePosition()); }

// Goes through the canvases in list order and each canvas's hits in turn. The first member or
// interactable button decides the tap, and later canvases are skipped.
void PotionBattleManager::ClickOnScreenAt(engine::Vector2 screen) {
    engine::PointerEventData data;
    data.position = screen;
    bool decided = false;
    for (const auto& canvas : InteractableCanvases) {
        if (!canvas || decided) continue;
        auto* raycaster = canvas->GetComponent<engine::GraphicRaycaster>();
        if (!raycaster) continue;
        std::vector<engine::RaycastResult> hits;
        raycaster->Raycast(data, hits);
        for (const auto& hit : hits) {
            engine::GameObject* go = hit.gameObject.get();
            // Hits with the exit tag are passed over, so whatever lies behind them can still take
            // the tap.
            if (!go || go->CompareTag(EXIT_LAYER_TAG)) continue;
            auto* button = go->GetComponent<engine::Button>();
            // A member settles the tap even when it can't drink. It stays in `PotionUsedOn`, which
            // keeps the closing test at the end from shutting the panel.
            if (go->CompareTag(PLAYER_TAG)) {
                PotionUsedOn = go->GetComponentInParent<Friendly>();
                const bool open = button ? button->IsInteractable() : true;
                if (open && CanDrinkNow(PotionUsedOn)) ToggleUsePotionUI(true);
                decided = true;
                break;
            }
            // A button that is not interactable doesn't settle the tap, and the next hit gets its
            // turn.
            if (button && button->IsInteractable()) {
                PotionUsedOn = nullptr;
                const bool onPanel = go->transform()->IsChildOf(transform());
                // Closing comes before the press, so the button's handler already finds the panel
                // closed.
                if (!onPanel) TogglePotionsOff();
                button->Press();
                decided = true;
                break;
            }
        }
        // Forgets the member of an earlier tap, which would otherwise hold the panel open.
        if (!decided) PotionUsedOn = nullptr;
    }
    // Stack and dialog are read only now, because the press may have changed either.
    const PotionData* stack = CurrentStack();
    const bool dialogShown = UsePotionUI && UsePotionUI->activeSelf();
    if (IsOpen() && stack && stack->numberOfPotion > 0 && !dialogShown && !PotionUsedOn) TogglePotionsOff();
}

// Opens the dialog without asking CanDrinkNow; the answer is checked in UsePotion.
void PotionBattleManager::UsePotionOnFriendly(Friendly* member) {
    PotionUsedOn = member;
    ToggleUsePotionUI(true);
}

void PotionBattleManager::ToggleUsePotionUI(bool on) {
    if (UsePotionUI) UsePotionUI->SetActive(on);
}

void PotionBattleManager::UsePotion() {
    // The dialog closes first, so it also goes away when nothing is drunk.
    ToggleUsePotionUI(false);
    // The dialog can be reached without the checks of a tap: a member who already drank, or an
    // empty stack, drinks nothing and the stock stays as it is.
    if (!CanDrinkNow(PotionUsedOn)) return;
    PotionData& stack = *CurrentStack();
    const Consumable* c = ConsumableAt(stack.potionHiddenIndex);
    // `c` needs no null test, as CanDrinkNow has just looked up the same index.
    PotionUsedOn->ApplyPotionToFriendly({c->consumableType, c->PotionEffectiveness, c->ItemName});
    // For the last potion, the slot falls from 1 to 0 and dims, the stack follows below, and
    // CanDrinkNow then refuses this stack.
    if (currentPotionIndex < static_cast<int>(PotionUIList.size()) && PotionUIList[static_cast<size_t>(currentPotionIndex)])
        PotionUIList[static_cast<size_t>(currentPotionIndex)]->UsePotion();
    stack.numberOfPotion -= 1;
    // A tutorial drink closes the panel and is not added to the player's POTIONS_USED count.
    if (TutorialRunning()) {
        TogglePotionsOff();
        return;
    }
    PlayerProgressData::Instance()->UpdateIndividualValue(PlayerProgressDataTypes::POTIONS_USED, 1, true);
}

}  // namespace game
