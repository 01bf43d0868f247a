/*
 * Turns typed text into granted rewards. LoadCurrentRewards rebuilds the table of active codes,
 * while the keyboard methods edit the text held by the currentCode widget, which is the only
 * buffer for it. SubmitCode looks that text up, marks the code as used and passes its rows through
 * GenerateRewardData to RewardGiver. The used codes must be merged from the player record before a
 * lookup, so both OnEnable and SubmitCode ask for them.
 */
#include "game/live/CodeRewardManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/items/ItemRewardManager.h"
#include "game/items/PlayerInventoryManager.h"
#include "game/live/EnergyManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"

namespace game {

namespace {

/// Upper case by the letters of the code alphabet only, the same on every machine.
std::string Upper(std::string s) {
    // The unsigned char parameter matters: toupper is undefined for the negative values a plain
    // char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

const RewardItemObject* Definition(int index) {
    const ItemRewardManager* registry = ItemRewardManager::Instance();
    if (index < 0 || index >= registry->GetTotalRewardCount()) return nullptr;
    return registry->GetRewardItemFromIndex(index);
}

}  // namespace

void CodeRewardManager::OnEnable() {
    // OnDisable passes the same event and handler pair to end this subscription, so the two lists
    // must stay alike.
    EventManager::Listen(true, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &CodeRewardManager::ShowItemDescriptionUI}});
    if (canvas) canvas->SetEnabled(true);
    TakeUsedCodesFromPlayerRecord();
}

void CodeRewardManager::OnDisable() {
    EventManager::Listen(false, this, {{AllGameEvents::SHOW_ITEM_DESCRIPTION, &CodeRewardManager::ShowItemDescriptionUI}});
    if (canvas) canvas->SetEnabled(false);
}

// The result is used as a course index, so it is held within the gold table: with 10 entries, 12
// unlocked courses give 9. The inner max keeps the bounds of clamp in order if the table is empty.
int CodeRewardManager::MaxCourse() const {
    const int unlocked = csc ? csc->currentMaxCourseUnlocked() : 0;
    const int last = static_cast<int>(AllGameConstants::AVERAGE_GOLD_EARNED_PER_COURSE().size()) - 1;
    return std::clamp(unlocked, 0, std::max(0, last));
}

void CodeRewardManager::LoadCurrentRewards(const CodeRewardCloudData& data) {
    // Clearing first makes codes dropped from the configuration stop working; UsedCodes is left
    // alone.
    ActiveRewards.clear();
    for (const CodeRewardDataForCloud& entry : data.RewardData) {
        const std::string key = Upper(entry.RewardCode);
        // Keys are compared in upper case, so "ab1" and "AB1" count as the same code. A code held
        // back below is not in the table, so a later entry with the same key can still take its
        // place.
        if (ActiveRewards.count(key)) {
            engine::Debug::LogError("Error: the reward code " + key + " is published twice; the first stays");
            continue;
        }
        // A code with a reward the game does not know is held back whole, so the player does not
        // spend it on half its rewards; it reads as not valid until the payload is mended.
        const auto broken = std::find_if(entry.Rewards.begin(), entry.Rewards.end(),
                                         [](const RewardDataForCloud& r) { return !Definition(r.index); });
        if (broken != entry.Rewards.end()) {
            engine::Debug::LogError("Error: the reward code " + key + " names no reward at index " + std::to_string(broken->index));
            continue;
        }
        ActiveRewards.emplace(key, entry);
    }
}

void CodeRewardManager::LoadCodeData(const std::vector<std::string>& rewards) { UsedCodes.insert(rewards.begin(), rewards.end()); }

ActivatedRewards CodeRewardManager::SaveRewardData() const {
    ActivatedRewards record;
    record.usedRewards.assign(UsedCodes.begin(), UsedCodes.end());
    return record;
}

void CodeRewardManager::TakeUsedCodesFromPlayerRecord() {
    if (usedCodesTaken_) return;
    // Set on the first call, so the player record must be loaded by then; a record loaded later is
    // not read.
    usedCodesTaken_ = true;
    LoadCodeData(PlayerInventoryManager::Instance()->usedRewardCodes.usedRewards);
}

void CodeRewardManager::ToggleUI(bool toggle) {
    gameObject()->SetActive(toggle);
    // Cleared on opening and on closing, so a half-typed code does not carry over.
    if (currentCode) currentCode->SetText("");
}

void CodeRewardManager::AddChar(const std::string& str) {
    if (!currentCode) return;
    const std::string& code = currentCode->text();
    // The limit is tested before appending: at 23 characters one more is taken, at 24 further
    // input is ignored.
    if (static_cast<int>(code.size()) >= MAX_CODE_SIZE) return;
    currentCode->SetText(code + str);
}

void CodeRewardManager::AddSpace() { AddChar(" "); }

void CodeRewardManager::DeleteCharacter() {
    if (!currentCode || currentCode->text().empty()) return;
    std::string code = currentCode->text();
    code.pop_back();
    currentCode->SetText(code);
}

void CodeRewardManager::SubmitCode() {
    TakeUsedCodesFromPlayerRecord();
    const std::string code = currentCode ? currentCode->text() : std::string();
    if (currentCode) currentCode->SetText("");
    // The text is looked up as typed while the keys are upper case, so the keyboard has to supply
    // upper-case letters.
    const auto active = ActiveRewards.find(code);
    if (active != ActiveRewards.end() && !UsedCodes.count(code)) {
        // Inserted first because SaveRewardData copies UsedCodes into the record.
        UsedCodes.insert(code);
        // Marked in the player record before anything is granted: the next save keeps it spent.
        PlayerInventoryManager::Instance()->usedRewardCodes = SaveRewardData();
        GenerateRewardData(active->second.Rewards);
        return;
    }
    // Being active is tested first, so a used code that has left the configuration is reported as
    // not valid.
    const std::string message =
        active != ActiveRewards.end() ? "Code " + code + " has already been used!" : "Code " + code + " is not valid!";
    if (errorPopUpMessage) errorPopUpMessage->SetText(message);
    if (errorPopUp) errorPopUp->SetActive(true);
}

void CodeRewardManager::HideErrorPopUp() {
    if (errorPopUp) errorPopUp->SetActive(false);
}

void CodeRewardManager::AddItemsToRewards(RewardTable& ItemsGained, const RewardItemObject* reward, float amt) {
    RewardGiver(RANDOM_STREAM, MaxCourse()).AddItemsToRewards(ItemsGained, reward, amt);
}

void CodeRewardManager::GenerateRewardData(const std::vector<RewardDataForCloud>& rewards) {
    RewardTable gained;
    // Rows without a definition are skipped, which matters for callers that pass rows not checked
    // by LoadCurrentRewards.
    for (const RewardDataForCloud& row : rewards)
        if (const RewardItemObject* reward = Definition(row.index)) AddItemsToRewards(gained, reward, row.amount);
    RewardGiver(RANDOM_STREAM, MaxCourse()).HandOutRewards(gained);
}

void CodeRewardManager::ShowItemDescriptionUI(const EventPayload& eventData) {
    if (eventData && itemDescriptionPopUp) RewardGiver(RANDOM_STREAM, MaxCourse()).ShowItemDescriptionUI(*eventData, *itemDescriptionPopUp);
}

}  // namespace game
