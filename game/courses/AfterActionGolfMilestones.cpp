/*
 * Fills a milestone row and its prize widgets, and raises the description event when a prize is
 * pressed. Both row methods set the look from the reached flags and then hand the prizes to
 * ShowPrizes, which reuses the widgets from earlier calls. A widget keeps the prize it was last
 * given, and OnPressed builds its event from that.
 */
#include "game/courses/AfterActionGolfMilestones.h"

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/core/HelperFunctions.h"
#include "game/items/Item.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"

namespace game {

std::string MilestoneReward::AmountText(const ItemDataHolder& prize) {
    return prize.GetCount() < 0 ? "-2" : HelperFunctions::FormatNumber(prize.GetCount());
}

void MilestoneReward::Show(const ItemDataHolder& prize) {
    // Stored before the label check, so a widget without a label still reports the right item when
    // pressed.
    item = prize;
    if (!label) return;
    const std::string name = prize.GetItem() ? prize.GetItem()->ItemName : std::string("?");
    // A negative count is a marker, not an amount, so the name stands alone without the " x" part.
    label->SetText(prize.GetCount() < 0 ? name : name + " x" + AmountText(prize));
}

void MilestoneReward::OnPressed() {
    ShowItemDescriptionEvent e;
    e.itemReference = item.GetItem();
    e.amountRemaining = AmountText(item);
    e.courseIndexOffset = 0;
    e.rectReference = rectRef.get();
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, e.ToJson());
}

void AfterActionGolfMilestones::InitMilestone(const std::vector<ItemDataHolder>& prizes, bool justReached, bool reachedBefore) {
    isInit = true;
    // Being reached before outranks being reached just now when both flags are set.
    if (reachedBefore) {
        if (backgroundColor) backgroundColor->SetColor(GameColors::FADED_SUCCESS);
        if (grayOutPanel) grayOutPanel->SetActive(true);
        if (checkMark) checkMark->SetActive(true);
    } else if (justReached) {
        if (backgroundColor) backgroundColor->SetColor(GameColors::IMPROVED_COLOR);
        if (grayOutPanel) grayOutPanel->SetActive(false);
        if (checkMark) checkMark->SetActive(true);
    } else {
        if (grayOutPanel) grayOutPanel->SetActive(false);
        if (checkMark) checkMark->SetActive(false);
    }
    ShowPrizes(prizes);
}

void AfterActionGolfMilestones::UpdateMilestoneUI(const std::vector<ItemDataHolder>& prizes, bool reachedBefore) {
    // The first update goes through InitMilestone, which sets isInit; it can never show the
    // just-reached look.
    if (!isInit) {
        InitMilestone(prizes, false, reachedBefore);
        return;
    }
    if (reachedBefore && backgroundColor) backgroundColor->SetColor(GameColors::FADED_SUCCESS);
    if (grayOutPanel) grayOutPanel->SetActive(reachedBefore);
    if (checkMark) checkMark->SetActive(reachedBefore);
    ShowPrizes(prizes);
}

void AfterActionGolfMilestones::ShowPrizes(const std::vector<ItemDataHolder>& prizes) {
    // The list only grows: two prizes after three leave the third widget hidden for reuse. Without
    // a template or anchor no widget is added, and prizes beyond the existing ones are not shown.
    while (rewardList.size() < prizes.size() && rewardTemplate && RewardAnchor) {
        engine::GameObject* go = rewardTemplate(RewardAnchor->gameObject());
        auto* reward = go->GetComponent<MilestoneReward>();
        if (!reward) reward = go->AddComponent<MilestoneReward>();
        rewardList.emplace_back(reward);
    }
    for (size_t i = 0; i < rewardList.size(); ++i) {
        MilestoneReward* reward = rewardList[i].get();
        if (!reward) continue;
        reward->gameObject()->SetActive(i < prizes.size());
        if (i < prizes.size()) reward->Show(prizes[i]);
    }
}

}  // namespace game
