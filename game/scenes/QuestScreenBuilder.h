#pragma once
// The daily quests' screens: the quest screen in the town board's quests tab (rows, details, reward
// cells, collect, reset with its advert prompt, countdown) and the progress tracker that slides in
// over a scene, each wired to the scene's quest manager.
#include "engine/core/Core.h"

namespace game {

class QuestManager;
class QuestProgressUI;
class QuestUIManager;
class EnergyCourseSource;

/// Builds the quest screen in the town board's quests tab, `boardPanel`, with its uncollected-reward
/// badge; without a tab, as a screen of its own on `canvas`.
QuestUIManager* BuildQuestScreen(engine::GameObject* canvas, engine::GameObject* boardPanel, QuestManager* quests,
                                 const EnergyCourseSource* courses);

/// Builds the tracker (hidden until an entry arrives) on `canvas`.
QuestProgressUI* BuildQuestTracker(engine::GameObject* canvas, QuestManager* quests);

}  // namespace game
