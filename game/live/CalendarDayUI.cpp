/*
 * Draws one calendar cell and reports a tap on it. InitUI sets the contents and the first marks;
 * later UpdateCheckMark and MarkAsFutureDay change the marks alone, and both write the check mark
 * and the grey cover, so the last call wins.
 */
#include "game/live/CalendarDayUI.h"

#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/items/ui/ShowItemDescriptionEvent.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void CalendarDayUI::InitUI(const std::string& day, const ItemSpriteData& spt, int rewardIdx, const std::string& amt,
                           bool hasCollected, bool isRandom, bool isFuture) {
    if (CurrentDay) CurrentDay->SetText(day);
    rewardIndex = rewardIdx;
    // A random reward is a black silhouette: the player learns what it was only when it is drawn.
    ShowItemPicture(RewardImage.get(), spt, PictureSlot::REWARD, RewardImageLabel.get(), isRandom ? engine::Color::black() : engine::Color::white());
    Show(RandomIcon, isRandom);
    // A single piece shows no number.
    if (RewardAmount) RewardAmount->SetText(amt == "1" ? std::string() : amt);
    UpdateCheckMark(hasCollected);
    // Has to follow UpdateCheckMark, which switches the check mark on whatever its argument; this
    // call takes it off an uncollected cell.
    if (!hasCollected) MarkAsFutureDay(isFuture);
}

void CalendarDayUI::UpdateCheckMark(bool hasCollected) {
    Show(grayOutImg, hasCollected);
    if (btn) btn->SetInteractable(!hasCollected);
    Show(CheckMark, true);
}

void CalendarDayUI::MarkAsFutureDay(bool isFuture) {
    Show(CheckMark, false);
    Show(grayOutImg, isFuture);
}

void CalendarDayUI::InspectRewardCallback() {
    ShowItemDescriptionEvent e;
    // The reward travels as its index; itemReference stays null.
    e.rewardIndex = rewardIndex;
    e.rectReference = RewardImage ? RewardImage->rectTransform() : nullptr;
    e.courseIndexOffset = 0;
    EventManager::TriggerEvent(AllGameEvents::SHOW_ITEM_DESCRIPTION, e.ToJson());
}

}  // namespace game
