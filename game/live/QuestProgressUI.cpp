/*
 * Plays one tracker entry as a group of coroutines. SetNewQuestProgress fills the widgets, then
 * starts the pulses and ShowQuestUI, which slides the panel in and starts DisplayTimer. When the
 * timer ends, the quest manager answers with another SetNewQuestProgress or with DisableQuestUI,
 * so the cycle runs between the two classes.
 */
#include "game/live/QuestProgressUI.h"

#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"
#include "game/core/GameColors.h"
#include "game/live/QuestManager.h"

namespace game {

namespace {

// The pulse of each circle and the pauses between them, seconds.
constexpr float kPulseTimes[3] = {0.8f, 0.5f, 0.3f};
constexpr float kPulseGaps[2] = {0.4f, 0.3f};
constexpr float kPulseRest = 0.75f;

}  // namespace

void QuestProgressUI::Start() {
    if (PanelTransform) startLocation = PanelTransform->anchoredPosition();
    // ShowQuestUI waits for this flag, because an entry can arrive before Start has recorded the
    // resting place.
    storedStartingLocation = true;
}

engine::Vector2 QuestProgressUI::OffScreen() const {
    const float width = PanelTransform ? PanelTransform->rect().width : 0.0f;
    // Only y comes from the resting place: a width of 400 and a resting y of -50 give (400, -50).
    return {width, startLocation.y};
}

void QuestProgressUI::SetNewQuestProgress(const QuestProgressData& data) {
    gameObject()->SetActive(true);
    // Ends the previous entry's pulses, strike-out and slide; an old timer left running would take
    // a second entry off the queue.
    StopAllCoroutines();
    ShowItemPicture(QuestReferenceImage.get(), data.questSprite, PictureSlot::QUEST, QuestReferenceLabel.get());
    if (QuestProgress) QuestProgress->SetText(data.questProgress);
    if (QuestFillProgress) QuestFillProgress->SetFillAmount(data.questPercent);
    titleString = data.questTitle;
    if (QuestTitle) QuestTitle->SetText(titleString);
    SetProgressColoring(data.isCompleted);
    StartCoroutine(PulsateLoop());
    StartCoroutine(ShowQuestUI(data.isCompleted));
}

void QuestProgressUI::DisableQuestUI() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(HideQuestUI());
}

void QuestProgressUI::SetProgressColoring(bool isComplete) {
    if (isComplete) SoundManager::Instance()->PlaySoundEffect(SoundEffectID::QUEST_COMPLETE, engine::Vector3::zero());
    const engine::Color icon = isComplete ? GameColors::QUEST_COMPLETED : engine::Color::white();
    if (QuestReferenceImage && isComplete) QuestReferenceImage->SetColor(icon);
    if (QuestFillProgress) QuestFillProgress->SetColor(isComplete ? GameColors::QUEST_COMPLETED : GameColors::UI_TEXT_COLOR);
    for (auto& circle : PulsateCircles)
        if (circle) circle->SetColor(icon);
}

engine::Routine QuestProgressUI::ShowQuestUI(bool isComplete) {
    while (!storedStartingLocation) co_await engine::NextFrame{};
    // The goal comes first, then the start. The timer begins after the slide, so the full display
    // time is spent at rest.
    co_await MovePanel(startLocation, OffScreen(), timeToMoveInward);
    if (isComplete) StartCoroutine(StartTextCrossOut());
    StartCoroutine(DisplayTimer());
}

engine::Routine QuestProgressUI::DisplayTimer() {
    co_await engine::WaitForSeconds{timeToShowAnimation};
    QuestManager::Instance()->DequeueProgressUI();
}

engine::Routine QuestProgressUI::HideQuestUI() {
    co_await MovePanel(OffScreen(), startLocation, timeToMoveOutward);
    gameObject()->SetActive(false);
}

engine::Routine QuestProgressUI::MovePanel(engine::Vector2 goalPosition, engine::Vector2 currentPos, float timeToComplete) {
    if (!PanelTransform) co_return;
    PanelTransform->SetAnchoredPosition(currentPos);
    float elapsed = 0.0f;
    // At 0.25 of 0.5 seconds the panel is halfway. A time of 0 skips the loop, and with it the
    // division.
    while (elapsed < timeToComplete) {
        PanelTransform->SetAnchoredPosition(engine::Vector2::Lerp(currentPos, goalPosition, elapsed / timeToComplete));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last step usually falls short of the goal, so the panel is set on it exactly.
    PanelTransform->SetAnchoredPosition(goalPosition);
}

engine::Routine QuestProgressUI::PulsateLoop() {
    if (PulsateCircles.size() < 3 || PulsateCircleStartSz.size() < 3) co_return;
    while (true) {
        // The circles start at about 0, 0.4 and 0.7 seconds. The third is awaited and ends near
        // 1.0, so with the rest a round takes about 1.75 seconds.
        StartCoroutine(PulsateCircle(0, kPulseTimes[0]));
        co_await engine::WaitForSeconds{kPulseGaps[0]};
        StartCoroutine(PulsateCircle(1, kPulseTimes[1]));
        co_await engine::WaitForSeconds{kPulseGaps[1]};
        co_await PulsateCircle(2, kPulseTimes[2]);
        co_await engine::WaitForSeconds{kPulseRest};
    }
}

engine::Routine QuestProgressUI::PulsateCircle(int index, float timeToChange) {
    const size_t i = static_cast<size_t>(index);
    engine::Image* circle = PulsateCircles[i].get();
    if (!circle) co_return;
    const float start = PulsateCircleStartSz[i];
    float elapsed = 0.0f;
    while (elapsed <= timeToChange) {
        // Linear growth: from 30 to 130, half the time gives 80.
        const float s = start + (maxPulsateCircleSz - start) * (elapsed / timeToChange);
        circle->rectTransform()->SetSizeDelta({s, s});
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // Size 0 hides the circle until its next pulse.
    circle->rectTransform()->SetSizeDelta({0.0f, 0.0f});
}

engine::Routine QuestProgressUI::StartTextCrossOut() {
    const size_t n = titleString.size();
    // A 10-letter title gives 1.25 / 20 = 0.0625 seconds a letter. The extra 10 leaves time to
    // spare before the entry's timer ends, and keeps the divisor above 0 for an empty title.
    const float delay = timeToShowAnimation / static_cast<float>(n + 10);
    for (size_t k = 1; k <= n; ++k) {
        co_await engine::WaitForSeconds{delay};
        if (QuestTitle) QuestTitle->SetText("<s>" + titleString.substr(0, k) + "</s>" + titleString.substr(k));
        co_await engine::NextFrame{};
    }
}

}  // namespace game
