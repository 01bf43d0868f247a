#pragma once
// The daily-quest manager's progress-tracker queue and the reaction to the player's tracker
// setting. The quest slots, their generation and rewards live with the rest of the quests.
#include <deque>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/core/Singleton.h"
#include "game/settings/SettingsEnums.h"

namespace game {

/// One tracker entry waiting to be shown.
struct QuestProgressData {
    std::string title;
    std::string progressText;
    float percent = 0.0f;
    bool isCompleted = false;
    engine::SpriteRef sprite;
};

class QuestManager : public Singleton<QuestManager> {
public:
    /// Tracker entries waiting to be shown, front first.
    std::deque<QuestProgressData> QuestProgress;

    /// NONE empties the tracker queue at once; the other values are read at the next progress
    /// report, so nothing changes here.
    void UpdateQuestSettings(QuestUpdateSettings setting);
};

}  // namespace game
