/*
 * Shows an icon for each bonus in force and one description panel for the icon pressed. Refreshes
 * read the day's types and the potions' types back from their managers and switch the icons to
 * match; a press runs from the icon's callback to BonusOnclickCallback. lastEventShown holds the
 * open kind, or -1 for none, and keeps highlight, panel and exit object in step.
 */
#include "game/live/TownOverlayUI.h"

#include <algorithm>

#include "game/audio/SoundManager.h"
#include "game/core/GameColors.h"
#include "game/live/PotionBonusManager.h"
#include "game/live/TownOverlayManager.h"

namespace game {

void TownOverlayIndividualBonusUI::InitTownOverlayUI(engine::SpriteRef eventIcon, DailyEventTypes evntType,
                                                     std::function<void(DailyEventTypes)> callback) {
    if (bonusIcon) bonusIcon->SetSprite(std::move(eventIcon));
    eventType = evntType;
    clickCallback = std::move(callback);
    SetBackgroundColor(false);
}

void TownOverlayIndividualBonusUI::SetBackgroundColor(bool isActive) {
    if (bonusBackground)
        bonusBackground->SetColor(isActive ? GameColors::SELECTED_TAB : GameColors::UNSELECTED_OVERLAY_BONUS);
}

void TownOverlayIndividualBonusUI::OnPointerDown(engine::PointerEventData&) {
    SetBackgroundColor(true);
    if (clickCallback) clickCallback(eventType);
}

void TownOverlayIndividualBonusUI::OnPointerUp(engine::PointerEventData&) {
    SoundManager::Instance()->PlaySoundEffect(SoundEffectID::GENERIC_BUTTON, engine::Vector3::zero());
}

void TownOverlayUI::InitUIObjects() {
    isInit = true;
    if (bonusUI) bonusUI->gameObject()->SetActive(false);
    TownOverlayManager* manager = TownOverlayManager::Instance();
    for (size_t i = 0; i < BonusUI.size(); ++i) {
        if (!BonusUI[i]) continue;
        // A slot's position is its event type's value, so BonusUI must be filled in enum order.
        const auto kind = static_cast<DailyEventTypes>(i);
        // The callback holds a plain pointer to this overlay, which must therefore outlive presses
        // on its icons.
        BonusUI[i]->InitTownOverlayUI(manager->GetEventSprite(kind), kind,
                                      [this](DailyEventTypes t) { BonusOnclickCallback(t); });
    }
}

// The list passed in is not read: the types come from TownOverlayManager, which must have set its
// day and bonusesLoaded before this call.
void TownOverlayUI::SetCurrentEventDayUI(const DailyEvents&) {
    if (!isInit) InitUIObjects();
    gameObject()->SetActive(true);
    DisplayPlayerPotionBonuses();
}

void TownOverlayUI::DisplayPlayerPotionBonuses() {
    for (auto& icon : BonusUI)
        if (icon) icon->gameObject()->SetActive(false);
    std::vector<DailyEventTypes> inForce = TownOverlayManager::Instance()->GetDailyEventTypes();
    // Merges without duplicates: a day with gold and regen plus potions for gold and XP gives
    // gold, regen, XP, so a kind with two sources still has one icon.
    for (DailyEventTypes t : PotionBonusManager::Instance()->GetAllPotionsAsWeeklyEvents())
        if (std::find(inForce.begin(), inForce.end(), t) == inForce.end()) inForce.push_back(t);
    const int open = lastEventShown;
    // The open kind may have run out. Closing it sets lastEventShown to -1, so the reopening step
    // below is skipped.
    if (open >= 0 && std::find(inForce.begin(), inForce.end(), static_cast<DailyEventTypes>(open)) == inForce.end())
        DisableBonusUI();
    for (DailyEventTypes t : inForce) {
        const size_t i = static_cast<size_t>(t);
        if (i < BonusUI.size() && BonusUI[i]) BonusUI[i]->gameObject()->SetActive(true);
    }
    if (lastEventShown >= 0) {
        // Opened again for the same kind, so its figures are current.
        const auto kind = static_cast<DailyEventTypes>(lastEventShown);
        // Without this, BonusOnclickCallback would take the kind as already open and return before
        // refreshing the panel.
        lastEventShown = -1;
        BonusOnclickCallback(kind);
    }
}

void TownOverlayUI::DisableOverlayUI() {
    DisableBonusUI();
    gameObject()->SetActive(false);
}

void TownOverlayUI::BonusOnclickCallback(DailyEventTypes eventType) {
    if (lastEventShown == static_cast<int>(eventType)) return;
    // The old icon loses its highlight here, while lastEventShown still names it.
    if (lastEventShown >= 0 && static_cast<size_t>(lastEventShown) < BonusUI.size() && BonusUI[static_cast<size_t>(lastEventShown)])
        BonusUI[static_cast<size_t>(lastEventShown)]->SetBackgroundColor(false);
    lastEventShown = static_cast<int>(eventType);
    const size_t i = static_cast<size_t>(eventType);
    if (i < BonusUI.size() && BonusUI[i]) BonusUI[i]->SetBackgroundColor(true);
    if (ExitBonusDescriptionObj) ExitBonusDescriptionObj->SetActive(true);
    if (!bonusUI) return;
    TownOverlayManager* manager = TownOverlayManager::Instance();
    // The day's event comes first, with a default time and an amount of -1 if today lacks this
    // kind; the potion's entry follows.
    const std::vector<DisplayBonusData> entries = {
        {engine::DateTime(), manager->GetDailyEventAmount(eventType)},
        PotionBonusManager::Instance()->GetBonusDataInfo(eventType),
    };
    bonusUI->DisplayNewBonusInfo(eventType, manager->GetEventSprite(eventType), TownOverlayManager::GetBonusName(eventType),
                                 entries);
    bonusUI->EnableUI();
}

// Hides the panel even when no kind is open; the rest of the closing needs a valid lastEventShown.
void TownOverlayUI::DisableBonusUI() {
    if (bonusUI) bonusUI->gameObject()->SetActive(false);
    if (lastEventShown >= 0) ExitBonusDescriptionUI(static_cast<DailyEventTypes>(lastEventShown));
}

void TownOverlayUI::ExitBonusDescriptionUI(DailyEventTypes eventType) {
    // A late exit for another kind is ignored: with kind 2 open, an exit for kind 1 changes
    // nothing.
    if (lastEventShown != static_cast<int>(eventType)) return;
    const size_t i = static_cast<size_t>(eventType);
    if (i < BonusUI.size() && BonusUI[i]) BonusUI[i]->SetBackgroundColor(false);
    if (bonusUI) bonusUI->gameObject()->SetActive(false);
    if (ExitBonusDescriptionObj) ExitBonusDescriptionObj->SetActive(false);
    lastEventShown = -1;
}

}  // namespace game
