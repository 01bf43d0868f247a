/*
 * Draws the quest rows and a detail pane for the one selected quest, and passes the player's
 * collecting and resetting on to QuestManager. questViewing is the shared selection, with -1 for
 * none; ShowQuestData changes it and UpdateQuestViewingUI redraws the pane from the manager's
 * current data. The manager calls back into UpdateQuestUI for the rows only, so methods here that
 * change a quest must refresh the pane themselves. Update runs the countdown and asks for a time
 * check when it reaches zero.
 */
#include "game/live/QuestUIManager.h"

#include <cmath>

#include "game/core/AllGameConstants.h"
#include "game/core/AllGameEvents.h"
#include "game/core/HelperFunctions.h"
#include "game/items/ItemRewardManager.h"
#include "game/items/ui/ItemDescriptionPanelFiller.h"
#include "game/live/EnergyManager.h"
#include "game/live/QuestManager.h"
#include "game/live/RewardGiver.h"
#include "game/live/TimeManager.h"
#include "game/progression/AdManager.h"

namespace game {

namespace {

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

// 3 of 4 gives 0.75. An empty slot has goal 0 and reads as 0, which avoids a division by zero.
float Fraction(const IndividualQuestSaveData& s) {
    return s.questGoal > 0 ? static_cast<float>(s.questProgress) / static_cast<float>(s.questGoal) : 0.0f;
}

}  // namespace

// Taken from the manager so that the rewards shown here and those paid by CollectQuestReward are
// worked out from the same course.
int QuestUIManager::MaxCourse() const { return QuestManager::Instance()->MaxCourseUnlocked(); }

void QuestUIManager::OnEnable() {
    ShowFirstQuest();
    QuestManager* quests = QuestManager::Instance();
    SetResetButtonInteractable(quests->GetChargeCount() > 0);
    EventManager::StartListening(AllGameEvents::SHOW_ITEM_DESCRIPTION, EventHandler::Of(this, &QuestUIManager::ShowItemDescriptionUI));
    // ShowFirstQuest has filled only the detail pane; this fills the rows.
    quests->UpdateQuestUI();
}

void QuestUIManager::OnDisable() {
    // Must name the same object and method as in OnEnable, or the listener would stay registered
    // while the screen is hidden.
    EventManager::StopListening(AllGameEvents::SHOW_ITEM_DESCRIPTION, EventHandler::Of(this, &QuestUIManager::ShowItemDescriptionUI));
}

void QuestUIManager::ShowFirstQuest() {
    // ShowQuestData ignores the index already on view. Clearing the selection first forces a
    // redraw, which new quests in slot 0 need.
    if (questViewing == 0) questViewing = -1;
    ShowQuestData(0);
}

void QuestUIManager::ShowQuestData(int index) {
    if (index == questViewing) return;
    // The old row is unmarked before questViewing is overwritten. The range check also covers -1,
    // when no row is marked.
    if (questViewing >= 0 && questViewing < static_cast<int>(QuestUI.size()) && QuestUI[static_cast<size_t>(questViewing)])
        QuestUI[static_cast<size_t>(questViewing)]->SetBackgroundColor(false);
    questViewing = index;
    if (index >= 0 && index < static_cast<int>(QuestUI.size()) && QuestUI[static_cast<size_t>(index)])
        QuestUI[static_cast<size_t>(index)]->SetBackgroundColor(true);
    UpdateQuestViewingUI();
}

void QuestUIManager::UpdateQuestViewingUI() {
    const QuestManager* quests = QuestManager::Instance();
    const QuestDataObject* q = quests->GetQuestObjectByIndex(questViewing);
    const IndividualQuestSaveData s = quests->GetQuestDataByIndex(questViewing);
    SetText(QuestName, q ? q->QuestName : "");
    SetText(QuestDesription, q ? q->QuestDescription : "");
    if (q) {
        ShowItemPicture(QuestSpriteSplash.get(), q->QuestSplash, PictureSlot::QUEST, QuestSplashLabel.get());
        ShowItemPicture(QuestSpriteReference.get(), q->QuestSprite, PictureSlot::QUEST, QuestSpriteLabel.get());
    } else {
        SetText(QuestSplashLabel, "");
        SetText(QuestSpriteLabel, "");
    }

    const float p = Fraction(s);
    if (QuestProgress) QuestProgress->SetFillAmount(p);
    SetText(QuestProgressPercent, HelperFunctions::ConvertFloatToPercentInt(p) + "%");
    if (s.isCompleted) {
        SetText(QuestRemaining, "Quest Completed!");
    } else {
        const std::string left = QuestManager::GetQuestHelperText(static_cast<QuestTypes>(s.questType), static_cast<QuestTier>(s.questTier),
                                                                  HelperFunctions::FormatNumber(s.questGoal - s.questProgress));
        // Before the first quests there is nothing to do, and the sentence would start mid-way.
        SetText(QuestRemaining, left.empty() ? "" : left + "to complete the quest.");
    }
    // Open only between completion and collection, the same condition under which the manager
    // pays.
    if (CollectQuestReward) CollectQuestReward->SetInteractable(s.isCompleted && !s.isCollected);

    // Zero without a catalogue entry, so the loop hides the reward cells before it could reach
    // through the null q.
    const size_t rewards = q ? q->QuestRewards.size() : 0;
    const RewardGiver giver(QuestManager::RANDOM_KEY, MaxCourse());
    for (size_t i = 0; i < RewardObjects.size(); ++i) {
        CalendarDayUI* cell = RewardObjects[i].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(i < rewards);
        if (i >= rewards) continue;
        const RewardItem& r = q->QuestRewards[i];
        if (!r.reward) continue;
        ItemSpriteData sprite = r.reward->rewardSprite;
        // A legendary material shows the picture of the actual item the giver names for it, and
        // keeps the reward's own picture if there is none.
        if (r.reward->IsLegendaryMaterial())
            if (const Item* item = giver.LegendaryMaterialOf(*r.reward)) sprite = item->ItemSprite;
        // Gold amounts are multiples of the average gold: 1.5 with an average of 200 shows 300.
        // Other amounts are shown as they are, without their fraction.
        const float amount = r.reward->rType == RewardType::GOLD ? r.rewardAmount * giver.AverageGold() : r.rewardAmount;
        cell->InitUI("", sprite, ItemRewardManager::Instance()->GetItemIndex(r.reward),
                     HelperFunctions::FormatNumber(static_cast<int64_t>(std::trunc(amount))), s.isCollected, r.reward->isRandom, false);
    }
    SetText(QuestRewardHead, rewards > 1 ? "Rewards" : "Reward");
}

void QuestUIManager::UpdateQuestUI(const QuestDataObject* objData, const IndividualQuestSaveData& saveData, int index) {
    if (index < 0 || index >= static_cast<int>(QuestUI.size()) || !QuestUI[static_cast<size_t>(index)]) return;
    // A finished quest whose reward is still waiting shows its full percentage; the word appears
    // only after collection.
    const std::string percent = saveData.isCollected ? "Completed" : HelperFunctions::ConvertFloatToPercentInt(Fraction(saveData)) + "%";
    QuestUI[static_cast<size_t>(index)]->InitQuestData(objData ? objData->QuestSprite : ItemSpriteData{}, objData ? objData->QuestName : "",
                                                       percent);
}

void QuestUIManager::SetResetButtonInteractable(bool interactable) {
    if (ResetQuestButton) ResetQuestButton->SetInteractable(interactable);
    // The count is read from the manager at this moment, so a caller that changes the charges must
    // do so first.
    SetText(QuestResetCharges, "Charges Left: " + std::to_string(QuestManager::Instance()->GetChargeCount()));
}

// Updates the pane by hand, because the manager's refresh after paying reaches only the rows and
// the reset button. The button is disabled before the payment starts.
void QuestUIManager::CollectQuestRewards() {
    SetText(QuestRemaining, "Quest Completed!");
    if (CollectQuestReward) CollectQuestReward->SetInteractable(false);
    for (auto& cell : RewardObjects)
        if (cell) cell->UpdateCheckMark(true);
    QuestManager::Instance()->CollectQuestReward(questViewing);
}

void QuestUIManager::PromptReset(bool toggle) {
    if (ResetQuestPrompt) ResetQuestPrompt->SetActive(toggle);
}

void QuestUIManager::WatchAdForReset() {
    // The advert manager outlives the scene; a reset after the screen is gone has nothing to show.
    engine::Ref<QuestUIManager> self(this);
    AdManager::Instance()->ShowRewardedVideo([self] {
        if (self) self->ResetQuests();
    });
}

void QuestUIManager::ResetQuests() {
    // The manager spends the charge and draws the quests first; its result, whether charges
    // remain, then sets the button.
    SetResetButtonInteractable(QuestManager::Instance()->ResetQuests());
    ShowFirstQuest();
    PromptReset(false);
}

// 5:07:30 left reads "5h 7m". At one minute or less, and once the time has passed, the text holds
// at "0h 1m".
std::string QuestUIManager::ResetCountdownText(engine::TimeSpan span) {
    if (span.TotalMinutes() > 1.0) return "Auto Refresh in\n" + std::to_string(span.Hours()) + "h " + std::to_string(span.Minutes()) + "m";
    return "Auto Refresh in\n0h 1m";
}

void QuestUIManager::Update() {
    // A time check is under way. Without this stop an expired countdown would send a request every
    // frame; QuestManager::UpdateQuestDataTime clears the flag.
    if (attemptingToUpdateTime) return;
    // Only the town has a time service; none is made for the countdown.
    TimeManager* time = engine::Object::FindObjectOfType<TimeManager>();
    if (!time) return;
    const engine::TimeSpan span = QuestManager::Instance()->GetLastCheckIn() - time->CurrentUTCUpdatedTime;
    SetText(QuestResetTime, ResetCountdownText(span));
    // If quests were never generated the deadline is the file-time epoch, far in the past, so the
    // first update already asks for a check.
    if (span.TotalMinutes() <= 0.0) {
        // Raised before the request, since a reply arriving within the call would clear the flag
        // and a later assignment would leave it stuck.
        attemptingToUpdateTime = true;
        time->VerifyTimeDataEvent(TimeManager::TIME_REQUESTS_TYPES::QUESTS_NEW_DAY);
    }
}

void QuestUIManager::ShowItemDescriptionUI(const EventPayload& eventData) {
    if (!itemDescriptionPopUp) return;
    // An event without a payload is passed on as an empty name.
    RewardGiver(QuestManager::RANDOM_KEY, MaxCourse()).ShowItemDescriptionUI(eventData.value_or(""), *itemDescriptionPopUp);
}

}  // namespace game
