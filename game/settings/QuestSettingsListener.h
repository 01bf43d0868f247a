#pragma once
// What the settings tell the daily quests when the player changes the tracker setting. The quest
// manager lives above the settings, so it is found by this side of it.
#include "game/settings/SettingsEnums.h"

namespace game {

class QuestSettingsListener {
public:
    virtual ~QuestSettingsListener() = default;
    /// NONE empties the tracker queue; other values are read at the next progress report.
    virtual void UpdateQuestSettings(QuestUpdateSettings setting) = 0;
};

}  // namespace game
