#pragma once
// The quest screen in the town: the four quest rows, the details of the viewed quest with its
// reward cells, the collect button, the reset button with its charges and the prompt that resets
// the quests after a rewarded advert, and the countdown to the next daily reset, which asks the
// time service for a fetch when it runs out. Everything it shows comes from the quest manager.
#include <array>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/live/CalendarDayUI.h"
#include "game/live/QuestIndividualUI.h"
#include "game/live/QuestSaveData.h"

namespace game {

class EnergyCourseSource;
class ItemDescriptionPanelFiller;
struct QuestDataObject;

class QuestUIManager : public engine::Component {
public:
    std::array<engine::Ref<QuestIndividualUI>, 4> QuestUI;
    std::vector<engine::Ref<CalendarDayUI>> RewardObjects;
    engine::Ref<engine::Text> QuestName, QuestDesription;
    engine::Ref<engine::Text> QuestProgressPercent;
    engine::Ref<engine::Text> QuestRemaining;
    engine::Ref<engine::Text> QuestResetTime;
    engine::Ref<engine::Text> QuestResetCharges;
    engine::Ref<engine::Text> QuestRewardHead;
    engine::Ref<engine::Image> QuestSpriteReference, QuestSpriteSplash;
    /// The placeholder labels drawn over the icon and the large picture.
    engine::Ref<engine::Text> QuestSpriteLabel, QuestSplashLabel;
    engine::Ref<engine::Image> QuestProgress;
    const EnergyCourseSource* csc = nullptr;
    engine::Ref<engine::Button> ResetQuestButton, CollectQuestReward;
    engine::Ref<engine::GameObject> ResetQuestPrompt;
    engine::Ref<ItemDescriptionPanelFiller> itemDescriptionPopUp;
    /// A time fetch for the daily reset is under way.
    bool attemptingToUpdateTime = false;
    /// The viewed slot; -1 for none.
    int questViewing = -1;

    /// Redraws slot 0, even when it is the one viewed.
    void ShowFirstQuest();
    /// Views slot `index`; nothing when it is already viewed.
    void ShowQuestData(int index);
    void UpdateQuestViewingUI();
    /// Row `index` from its catalogue entry (none before the first generation) and saved form.
    void UpdateQuestUI(const QuestDataObject* objData, const IndividualQuestSaveData& saveData, int index);
    void SetResetButtonInteractable(bool interactable);
    void SetResetButtonToggle(bool interactable) { SetResetButtonInteractable(interactable); }
    /// The collect button.
    void CollectQuestRewards();
    void PromptReset(bool toggle);
    /// The prompt's confirm: the quests are reset only after a completed advert.
    void WatchAdForReset();
    void ResetQuests();
    void SetPullingTimeData(bool isGetting) { attemptingToUpdateTime = isGetting; }
    void ShowItemDescriptionUI(const EventPayload& eventData);
    /// The countdown's text for a span to the next reset.
    static std::string ResetCountdownText(engine::TimeSpan span);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int MaxCourse() const;
};

}  // namespace game
