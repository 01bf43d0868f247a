/*
 * Runs the item inspection window: its texts and picture, its tabs and its two buttons.
 * InspectionButtons::SetNewItem remembers whether the item is worn, opens the fitting tab and
 * labels the buttons; a later press goes to the callbacks handed to Init. PictureInspection and
 * DescriptionInspection take the item's content separately. Widgets that are not assigned are
 * skipped throughout.
 */
#include "game/items/ui/InspectionButtons.h"

#include "game/core/GameColors.h"
#include "game/items/Item.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

engine::Color RarityColour(Rarities r) {
    const auto& colours = GameColors::RARITY_OUTLINES();
    const auto i = static_cast<size_t>(r);
    // A rarity beyond the colour table is drawn white rather than read out of bounds.
    return i < colours.size() ? colours[i] : engine::Color::white();
}

}  // namespace

void InspectionButtons::Init(Equipped equip, ExitUI exit) {
    equip_ = std::move(equip);
    exit_ = std::move(exit);
    if (EquipButton)
        EquipButton->onClick.AddPersistent(this, [this] {
            // The flag is read at the press, not when Init runs, so the callback gets the state
            // set by the latest SetNewItem.
            if (equip_) equip_(equipped);
        });
    if (CancelButton)
        CancelButton->onClick.AddPersistent(this, [this] {
            if (exit_) exit_();
        });
}

void InspectionButtons::SetButtonImages(engine::Button* btn, engine::Text* txt, engine::Color clr, const std::string& msg) {
    if (btn)
        if (auto* image = btn->gameObject()->GetComponent<engine::Image>()) image->SetColor(clr);
    if (txt) txt->SetText(msg);
}

void InspectionButtons::SetNewItem(bool isEquipped, bool isEquippable, bool isCosmetic, ConsumableType consumableType) {
    (void)isCosmetic;  // cosmetics act like the equipment they look like
    equipped = isEquipped;
    gameObject()->SetActive(true);
    // The previous item may have left the action button and the last tab hidden, so everything is
    // turned on again before the item's kind decides what to hide.
    if (EquipButton) EquipButton->gameObject()->SetActive(true);
    if (CancelButton) CancelButton->gameObject()->SetActive(true);
    if (!InspectionWindowTabs.empty() && InspectionWindowTabs.back()) InspectionWindowTabs.back()->gameObject()->SetActive(true);
    if (isEquippable) {
        ToggleInspectionWindow(STATS_WINDOW);
        SetButtonImages(EquipButton.get(), EquipText.get(), GameColors::GAIN_CURRENCY, isEquipped ? UNEQUIP_TEXT : EQUIP_TEXT);
        SetButtonImages(CancelButton.get(), CancelText.get(), GameColors::LOSE_CURRENCY, CANCEL_TEXT);
        return;
    }
    ToggleInspectionWindow(DESCRIPTION_WINDOW);
    // The action button stays only for the other consumable types; for these three the window
    // offers just the way back.
    const bool usable = consumableType != ConsumableType::HEALTH && consumableType != ConsumableType::MANA &&
                        consumableType != ConsumableType::RESET_ABILITY_TOKENS;
    if (EquipButton) EquipButton->gameObject()->SetActive(usable);
    if (usable) SetButtonImages(EquipButton.get(), EquipText.get(), GameColors::GAIN_CURRENCY, USE_TEXT);
    SetButtonImages(CancelButton.get(), CancelText.get(), GameColors::LOSE_CURRENCY, BACK_TEXT);
    // The stats tab is found as the last one in the list, so it must stay last when tabs are
    // added.
    if (!InspectionWindowTabs.empty() && InspectionWindowTabs.back()) InspectionWindowTabs.back()->gameObject()->SetActive(false);
}

// Exactly the window whose index equals toView is shown, so 2 opens the stats and hides windows 0
// and 1. An index matching no window hides them all. A tab without a sprite at its index keeps its
// current picture.
void InspectionButtons::ToggleInspectionWindow(int toView) {
    for (size_t i = 0; i < InspectionWindows.size(); ++i) {
        const bool on = static_cast<int>(i) == toView;
        if (i < InspectionWindowTabs.size() && InspectionWindowTabs[i]) {
            const auto& sprites = on ? InspectionWindowTabsPressed : InspectionWindowTabsUnpressed;
            if (i < sprites.size()) InspectionWindowTabs[i]->SetSprite(sprites[i]);
        }
        Show(InspectionWindows[i], on);
    }
}

void InspectionButtons::Deactivate() { gameObject()->SetActive(false); }

void PictureInspection::SetNewItem(const engine::SpriteRef& itemsprite, engine::Color spriteColor, const std::string& label) {
    // Because the object is hidden here, opening the picture tab has to come after this call.
    gameObject()->SetActive(false);
    if (ItemImage) {
        ItemImage->SetSprite(itemsprite);
        ItemImage->SetColor(spriteColor);
    }
    if (ItemLabel) ItemLabel->SetText(label);
}

void PictureInspection::Deactivate() { gameObject()->SetActive(false); }

void DescriptionInspection::SetNewItem(const Item& item) {
    if (RarityText) {
        RarityText->SetText(RarityName(item.Rarity));
        RarityText->SetColor(RarityColour(item.Rarity));
    }
    if (NameOfItem) NameOfItem->SetText(item.ItemName);
    if (DescriptionOfItem) DescriptionOfItem->SetText(item.ItemDesc);
    // 1 is the top of the scroll range; without this a new text would open where the last one was
    // left.
    if (textScroll) textScroll->SetVerticalNormalizedPosition(1.0f);
}

void DescriptionInspection::Deactivate() { gameObject()->SetActive(false); }

}  // namespace game
