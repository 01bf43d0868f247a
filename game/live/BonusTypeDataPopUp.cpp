/*
 * Shows the sources of one bonus kind as rows with a countdown, and adds up their amounts.
 * DisplayNewBonusInfo fills a fixed set of row objects and remembers the kind shown; each visible
 * row then refreshes its own remaining time every frame. Ending a potion takes two steps, a prompt
 * and its answer, and the answer acts on the remembered kind.
 */
#include "game/live/BonusTypeDataPopUp.h"

#include "game/core/HelperFunctions.h"

namespace game {

// The plain row has no countdown, so the two time arguments are left unnamed; the expanded row
// overrides this and uses them.
void IndividualBonusUI::SetNewBonusInfo(engine::SpriteRef bSprite, const std::string& bName, float bAmount, bool,
                                        engine::DateTime) {
    gameObject()->SetActive(true);
    if (BonusSprite) BonusSprite->SetSprite(std::move(bSprite));
    if (BonusName) BonusName->SetText(bName);
    if (BonusAmount) BonusAmount->SetText(HelperFunctions::ConvertFloatToPercentInt(bAmount) + "%");
}

void IndividualPotionInfoExpanded::SetNewBonusInfo(engine::SpriteRef bSprite, const std::string& bName, float bAmount,
                                                   bool displayTimeRemaining, engine::DateTime endTime) {
    IndividualBonusUI::SetNewBonusInfo(std::move(bSprite), bName, bAmount, displayTimeRemaining, endTime);
    shouldDisplayTime = displayTimeRemaining;
    // A daily event has no end of its own: it runs until the next UTC midnight.
    if (endTime == engine::DateTime()) endTime = GameClockNow().Date().AddDays(1);
    // Set before the Update call below, which subtracts the clock from it.
    bonusEndTime = endTime;
    gameObject()->SetActive(true);
    // Writes the countdown at once; a reused row would otherwise show its former time until the
    // next frame.
    Update();
}

std::string IndividualPotionInfoExpanded::FormatRemaining(engine::TimeSpan remaining) {
    // Time that has run out, negative values included, stays at this text instead of counting
    // below zero.
    if (remaining.TotalMinutes() <= 0.0) return "0h 1m";
    return std::to_string(remaining.Hours()) + "h " + std::to_string(remaining.Minutes()) + "m";
}

void IndividualPotionInfoExpanded::Update() {
    if (!shouldDisplayTime) return;
    timeRemaining = bonusEndTime - GameClockNow();
    if (TimeRemaining) TimeRemaining->SetText(FormatRemaining(timeRemaining));
}

void BonusTypeDataPopUp::EnableUI() {
    gameObject()->SetActive(true);
    if (rt) rt->SetVerticalNormalizedPosition(1.0f);
}

// Entries beyond the number of row objects are neither shown nor counted in the total. With three
// rows and the amounts 0.1 and 0.05, two rows are filled, the third is hidden and the total is
// made from 0.15.
void BonusTypeDataPopUp::DisplayNewBonusInfo(DailyEventTypes evt, engine::SpriteRef bonusImage, const std::string& bonusName,
                                             const std::vector<DisplayBonusData>& bonusData) {
    if (RemovePotionPrompt) RemovePotionPrompt->SetActive(false);
    // PotionRemovalResponse removes the potion of this kind, so it must match what the rows show.
    lastEventShown = evt;
    if (BonusName) BonusName->SetText(bonusName);
    float total = 0.0f;
    for (size_t i = 0; i < BonusDataUIHolders.size(); ++i) {
        IndividualPotionInfoExpanded* row = BonusDataUIHolders[i].get();
        if (!row) continue;
        // An amount of 0 or less means that source is not active; its row is hidden and adds
        // nothing.
        if (i < bonusData.size() && bonusData[i].amount > 0.0f) {
            row->SetNewBonusInfo(bonusImage, bonusName, bonusData[i].amount, true, bonusData[i].endTime);
            total += bonusData[i].amount;
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    if (BonusTotal) BonusTotal->SetText("Total Bonus: " + HelperFunctions::ConvertFloatToPercentInt(total) + "%");
}

// Only opens the prompt; nothing is removed until PotionRemovalResponse gets true.
void BonusTypeDataPopUp::RemovePotion() {
    if (RemovePotionPrompt) RemovePotionPrompt->SetActive(true);
}

void BonusTypeDataPopUp::PotionRemovalResponse(bool remove) {
    if (remove) PotionBonusManager::Instance()->RemovePotion(lastEventShown);
    if (RemovePotionPrompt) RemovePotionPrompt->SetActive(false);
}

}  // namespace game
