#pragma once
// The quest progress tracker: a small panel that slides in over any scene that reports quest
// progress, shows one queued entry (icon, name, progress, bar, pulsing circles) for a while, asks
// the quest manager for the next one and slides out after the last. A completed quest plays the
// completion sound, turns gold and has its name struck through letter by letter.
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

struct QuestProgressData;

class QuestProgressUI : public engine::Component {
public:
    engine::Ref<engine::Text> QuestTitle;
    engine::Ref<engine::Text> QuestProgress;
    engine::Ref<engine::Image> QuestFillProgress;
    engine::Ref<engine::Image> QuestReferenceImage;
    /// The icon's placeholder label, drawn over QuestReferenceImage.
    engine::Ref<engine::Text> QuestReferenceLabel;
    engine::Ref<engine::RectTransform> PanelTransform;
    /// Seconds an entry stays after sliding in, and the slide times.
    float timeToShowAnimation = 1.25f;
    float timeToMoveInward = 0.5f;
    float timeToMoveOutward = 0.5f;
    std::vector<engine::Ref<engine::Image>> PulsateCircles;
    std::vector<float> PulsateCircleStartSz;
    float maxPulsateCircleSz = 130.0f;
    bool storedStartingLocation = false;
    std::string titleString;
    engine::Vector2 startLocation;

    void SetNewQuestProgress(const QuestProgressData& data);
    void DisableQuestUI();
    void SetProgressColoring(bool isComplete);

protected:
    void Start() override;

private:
    engine::Routine ShowQuestUI(bool isComplete);
    engine::Routine DisplayTimer();
    engine::Routine HideQuestUI();
    engine::Routine MovePanel(engine::Vector2 goalPosition, engine::Vector2 currentPos, float timeToComplete);
    engine::Routine PulsateLoop();
    engine::Routine PulsateCircle(int index, float timeToChange);
    engine::Routine StartTextCrossOut();
    /// Where the panel waits off screen: its own width to the right of its resting place.
    engine::Vector2 OffScreen() const;
};

}  // namespace game
